/*
 * Gives the fleet grid its cell editor through Qt's item delegate machinery. createEditor makes a
 * frameless line edit with a CellKeyRules filter for the cell's column, and setEditorData loads
 * the cell text and selects it. setModelData hands a changed text to the store callback and never
 * writes the model itself. Enter commits and moves to the next item, and CommitOpenEdit pushes the
 * open editor's text through the same commitData path.
 */
#include "editors/qt/fleet_cell_delegate.h"

#include "platform/qt/text_box_filter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace orvik {
namespace {

FleetColumn columnOf(const QModelIndex& index) {
    return index.column() == 0 ? FleetColumn::Fleet : FleetColumn::Id;
}

// The typing rules of a cell, applied before the box sees a printable key.
class CellKeyRules : public QObject {
  public:
    // Parented to the box it filters, so it is deleted along with the box. It holds its own copy
    // of allText.
    CellKeyRules(QLineEdit* box, FleetColumn column, const std::string& allText)
        : QObject(box), column_(column), allText_(allText) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (typed.size() != 1 || typed[0].unicode() < 32 || typed[0].unicode() == 127 ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false; // control keys (Backspace, arrows, ...) always work
        // Non-ASCII characters are swallowed without being offered to the filter.
        if (typed[0].unicode() > 127)
            return true;
        auto* box = static_cast<QLineEdit*>(watched);
        const QString text = box->text();
        const int kept = static_cast<int>(text.size() - box->selectedText().size());
        const auto accepted = FilterFleetCellKey(column_, text.toStdString(), kept,
                                                 static_cast<char>(typed[0].unicode()), allText_);
        if (accepted)
            box->insert(QString(QChar(*accepted)));
        // Every printable key is consumed; the box receives only what the filter accepted.
        return true;
    }

  private:
    FleetColumn column_;
    std::string allText_;
};

} // namespace

FleetCellDelegate::FleetCellDelegate(std::string allText, Store store, QObject* parent)
    : QStyledItemDelegate(parent), allText_(std::move(allText)), store_(std::move(store)) {}

QWidget* FleetCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex& index) const {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("Text1"));
    box->setFrame(false);
    InstallTextBoxRules(box);
    // Installed after InstallTextBoxRules, so Qt runs this filter first, because the filter
    // installed last sees events first.
    box->installEventFilter(new CellKeyRules(box, columnOf(index), allText_));
    // openEditor_ is a QPointer, so it turns null once the box is destroyed and CommitOpenEdit
    // then does nothing.
    openEditor_ = box;
    return box;
}

void FleetCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = static_cast<QLineEdit*>(editor);
    box->setText(index.data().toString());
    box->selectAll();
}

void FleetCellDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                     const QModelIndex& index) const {
    const QString text = static_cast<QLineEdit*>(editor)->text();
    // The model argument is ignored. Only the store callback is called, with the 1-based row, and
    // only when the text changed.
    if (store_ && text != index.data().toString())
        store_(index.row() + 1, columnOf(index), text);
}

void FleetCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

void FleetCellDelegate::CommitOpenEdit() {
    if (!openEditor_)
        return;
    emit commitData(openEditor_);
}

bool FleetCellDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto* editor = static_cast<QWidget*>(watched);
            emit commitData(editor);
            // EditNextItem asks the view to move on to the next cell, as Tab does. The key is
            // consumed so the view does not handle it a second time.
            emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

} // namespace orvik
