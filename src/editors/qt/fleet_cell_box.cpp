/*
 * Keeps one line edit, a child of the grid's viewport, laid over the grid's current cell. It moves
 * the box whenever the current cell changes, a column is resized or the viewport resizes. Every
 * way out of a cell (a current-cell change, Tab, Enter, or focus leaving the box) goes through
 * Commit. Commit calls the store callback only when the text differs from what the cell showed on
 * entry. Printable keys pass through FilterFleetCellKey before they reach the box.
 */
#include "editors/qt/fleet_cell_box.h"

#include "platform/qt/text_box_filter.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

namespace orvik {

// Parented to the grid, so it lives as long as the grid does. The box filter handles keys and
// focus, the grid filter forwards focus into the box, and the viewport filter keeps the box over
// its cell on resize.
FleetCellBox::FleetCellBox(QTableWidget* grid, std::string allText, Store store)
    : QObject(grid), grid_(grid), allText_(std::move(allText)), store_(std::move(store)) {
    Text1 = new QLineEdit(grid->viewport());
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFrame(false);
    Text1->hide();
    InstallTextBoxRules(Text1);
    Text1->installEventFilter(this); // after the shared rules, so it sees each key first
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
    // Commit runs before the new cell is entered, so an edit is always stored for the cell it was
    // made in.
    connect(grid, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        Commit();
        enterCell(row, column);
    });
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { placeBox(); });
}

void FleetCellBox::Commit() {
    const QString typed = Text1->text();
    if (!store_ || row_ < 0 || typed == shownText_)
        return;
    shownText_ = typed; // the box loses its focus to a message the store may show
    store_(row_ + 1, column(), typed);
    // Reads the cell back after the store, so the box shows whatever the store left in the grid
    // rather than what was typed.
    shownText_ = grid_->item(row_, column_)->text();
    Text1->setText(shownText_);
}

void FleetCellBox::enterCell(int row, int column) {
    row_ = row;
    column_ = column;
    // With no current cell, the box is hidden and later commits do nothing.
    if (row < 0 || column < 0) {
        Text1->hide();
        return;
    }
    shownText_ = grid_->item(row, column)->text();
    Text1->setText(shownText_);
    placeBox();
    Text1->show();
    Text1->setFocus(Qt::OtherFocusReason);
    // Selecting everything makes the first printable key replace the cell's text.
    Text1->selectAll();
}

void FleetCellBox::placeBox() {
    if (row_ >= 0)
        Text1->setGeometry(grid_->visualRect(grid_->model()->index(row_, column_)));
}

bool FleetCellBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1) {
        if (event->type() == QEvent::KeyPress)
            return boxKey(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusOut)
            Commit(); // the box is left for another control: the edit counts as validated
        return false;
    }
    if (watched == grid_ && event->type() == QEvent::FocusIn && row_ >= 0) {
        // Focus that reaches the grid goes on into the box over the current cell.
        QMetaObject::invokeMethod(
            Text1, [box = Text1] { box->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
    } else if (watched == grid_->viewport() && event->type() == QEvent::Resize) {
        placeBox();
    }
    return false;
}

bool FleetCellBox::boxKey(const QKeyEvent* key) {
    const bool back = key->key() == Qt::Key_Backtab;
    if (back || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Return ||
        key->key() == Qt::Key_Enter) {
        const int columns = grid_->columnCount();
        // Cells are counted row by row. With 2 columns, Tab in row 3 column 1 gives 8, which is
        // row 4 column 0. In the last cell of 8 rows it gives 16, so focus leaves the grid.
        // Shift+Tab in the first cell gives -1, so the box stays put.
        const int next = row_ * columns + column_ + (back ? -1 : 1);
        Commit();
        if (next >= grid_->rowCount() * columns)
            FocusNextControl(grid_);
        else if (next >= 0)
            grid_->setCurrentCell(next / columns, next % columns);
        return true;
    }
    const QString typed = key->text();
    if (typed.size() != 1 || typed[0].unicode() < 32 || typed[0].unicode() == 127 ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false; // Backspace, Delete, arrows and the rest work as in any box
    const QString text = Text1->text();
    // kept is the length the text will have once the selection is replaced, before the new
    // character is added.
    const int kept = static_cast<int>(text.size() - Text1->selectedText().size());
    // Characters outside ASCII reach the filter as '\0'.
    const char ch = typed[0].unicode() > 127 ? '\0' : static_cast<char>(typed[0].unicode());
    if (const auto accepted = FilterFleetCellKey(column(), text.toStdString(), kept, ch, allText_))
        Text1->insert(QString(QChar(*accepted)));
    // Every printable key is consumed here; the box gets only the character the filter returned,
    // if any.
    return true;
}

} // namespace orvik
