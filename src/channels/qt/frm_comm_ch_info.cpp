/*
 * The grid window for one group of channels: it builds the group selector, the table view with its
 * model and cell delegate, and the buttons, then routes keys, clicks and finished edits to the
 * navigation and entry routines below. Rows are 1-based in ctx_.chan.CurrentRow and gridRow() but
 * 0-based in model indices, so each crossing adds or subtracts one. The state shared with other
 * windows lives in ctx_.chan, and a change of row is announced through ctx_.history. Each
 * announcement comes back through followDocument, which refreshes the model and moves to the
 * announced row with following_ set, so that the move is not announced again.
 */
#include "channels/qt/frm_comm_ch_info.h"

#include "channels/channel_cell_text.h"
#include "channels/channel_clipboard.h"
#include "channels/channel_columns.h"
#include "channels/channel_rows.h"
#include "channels/channel_texts.h"
#include "channels/qt/channel_cell_delegate.h"
#include "channels/qt/channel_grid_view.h"
#include "channels/qt/channel_table_model.h"
#include "platform/qt/dialog_captions.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/table_text.h"
#include "platform/qt/twips.h"
#include "platform/trap_errors.h"
#include "text/message_texts.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>

namespace orvik {
namespace {

// The narrowest each column may be, in twips; ChangShowByLanguage widens a column past this to fit
// its heading and, for some columns, its values.
constexpr int kColumnTwips[kGridColumns] = {500,  1000, 1000, 1500, 1500, 1000,
                                            1000, 0,    0,    1000, 1000};
// The window name handed to the host by openDetailEditor.
const QString kDetailEditor = QStringLiteral("FrmCHInfoEdit");

// Both the main Return key and the keypad Enter count.
bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The width the cell's list needs to show its longest entry.
int listWidth(const std::vector<std::string>& entries, QWidget* parent) {
    // A throwaway combo box, parented to this window so that it measures with the window's font,
    // hidden so that it never shows, and destroyed on return.
    QComboBox measure(parent);
    measure.hide();
    for (const auto& e : entries)
        measure.addItem(q(e));
    return measure.sizeHint().width();
}

} // namespace

frmCommChInfo::frmCommChInfo(const ChannelScope& ctx, QWidget* parent)
    : QWidget(parent), ctx_(ctx) {
    // Building runs inside TrapErrors, so a failure is reported through the prompter under this
    // routine name; the subscription below is made outside it.
    TrapErrors(ctx_.services.prompter, "frmCommChInfo_Form_Load", [&] {
        setObjectName(QStringLiteral("frmCommChInfo"));
        Label1 = new QLabel(this);
        Label1->setObjectName(QStringLiteral("Label1"));
        Combo6 = new QComboBox(this);
        Combo6->setObjectName(QStringLiteral("Combo6"));
        // The selector's only entry is "1", so the group set from it further down is 1 (index 0 +
        // 1).
        Combo6->addItem(QStringLiteral("1"));
        Label1->setBuddy(Combo6);

        model_ = new ChannelTableModel(ctx_, this);
        // Status text reaches the host's status line only while the window sits in a host;
        // otherwise it is dropped.
        model_->told = [this](const QString& what) {
            if (EditorHost* host = HostOf(this))
                host->ShowStatus(what);
        };
        delegate_ = new ChannelCellDelegate(ctx_, prefill_, this);
        // The delegate reports an editor closed by a key; its 0-based model row becomes the
        // 1-based row used here.
        delegate_->left = [this](int key, const QModelIndex& index, const QString& text) {
            TrapErrors(ctx_.services.prompter, "frmCommChInfo_Text1_KeyPress",
                       [&] { editorLeft(key, index.row() + 1, index.column(), text); });
        };
        MSFlexGrid1 = new ChannelGridView(this);
        MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
        MSFlexGrid1->setModel(model_);
        MSFlexGrid1->setItemDelegate(delegate_);
        // The view uses the result to know whether the key was consumed; if gridKey throws, taken
        // stays false.
        MSFlexGrid1->keys = [this](QKeyEvent* event) {
            bool taken = false;
            TrapErrors(ctx_.services.prompter, "frmCommChInfo_MSFlexGrid1_KeyPress",
                       [&] { taken = gridKey(event); });
            return taken;
        };

        CommandCHInfoEdit = new QPushButton(this);
        CommandCHInfoEdit->setObjectName(QStringLiteral("CommandCHInfoEdit"));
        const auto buttons =
            AddCloseHelpButtons(this, ctx_.lang, ctx_.msg, CommandClose, CommandHelp);

        auto* top = new QHBoxLayout;
        top->addWidget(Label1);
        top->addSpacing(TwipsToPixels(100, this));
        top->addWidget(Combo6);
        top->addStretch();
        // With the edit button at index 0 and a stretch at index 1, the edit button sits at the
        // left edge and Close and Help stay on the right.
        buttons.row->insertWidget(0, CommandCHInfoEdit);
        buttons.row->insertStretch(1);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(top);
        layout->addWidget(MSFlexGrid1, 1);
        layout->addLayout(buttons.row);

        // The window opens with the grid ready for the arrow keys.
        setTabOrder(MSFlexGrid1, Combo6);
        setTabOrder(Combo6, CommandCHInfoEdit);
        setTabOrder(CommandCHInfoEdit, CommandClose);
        InitShowGrid();
        ChangShowByLanguage();

        // Every change of the current cell, by mouse, key or goTo, reaches cellEntered as a
        // 1-based row.
        connect(MSFlexGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& now) {
                    TrapErrors(ctx_.services.prompter, "frmCommChInfo_MSFlexGrid1_EnterCell",
                               [&] { cellEntered(now.row() + 1, now.column()); });
                });
        connect(MSFlexGrid1, &QTableView::doubleClicked, this, [this] {
            TrapErrors(ctx_.services.prompter, "frmCommChInfo_MSFlexGrid1_DblClick",
                       [&] { openWithGuards(); });
        });
        // The number column stands for the row: a click there takes the whole channel.
        connect(MSFlexGrid1, &QTableView::pressed, this, [this](const QModelIndex& index) {
            // A press on column 0 replaces the selection with that whole row.
            if (index.column() == 0)
                MSFlexGrid1->selectRow(index.row());
        });
        // The open editor's entry is stored before CurrentGroup changes; the cursor then returns
        // to RX on the same row, and the announcement redraws for the new group.
        connect(Combo6, &QComboBox::activated, this, [this](int index) {
            TrapErrors(ctx_.services.prompter, "frmCommChInfo_Combo6_Click", [&] {
                MSFlexGrid1->commitOpenEditor();
                ctx_.chan.CurrentGroup = index + 1;
                goTo(gridRow(), kColRxFrequency);
                ctx_.history.announce();
            });
        });
        connect(CommandCHInfoEdit, &QPushButton::clicked, this, [this] {
            TrapErrors(ctx_.services.prompter, "frmCommChInfo_CommandCHInfoEdit_Click", [&] {
                MSFlexGrid1->commitOpenEditor();
                openDetailEditor();
            });
        });
        connect(CommandClose, &QPushButton::clicked, this, [this] {
            // Hosted in an MDI frame, the frame is closed; otherwise the widget itself.
            if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
                frame->close();
            else
                close();
        });

        // The signals are blocked while the first cell is set, so cellEntered does not run before
        // construction ends; CurrentRow is set to 1 directly instead.
        ctx_.chan.CurrentGroup = Combo6->currentIndex() + 1;
        {
            const QSignalBlocker quiet(MSFlexGrid1->selectionModel());
            MSFlexGrid1->setCurrentIndex(model_->index(0, kColRxFrequency));
        }
        ctx_.chan.CurrentRow = 1;
        showCaption();
        resize(sizeHint());
    });
    // The token is kept so that the destructor can stop followDocument from running.
    followsDocument_ = ctx_.history.subscribe([this] { followDocument(); });
    ctx_.history.announce(); // the detail editor, if open, shows row 1 with the grid
}

// The editors lose their focus as the window goes away, after this object is no longer a
// grid: nothing may call back into it then.
frmCommChInfo::~frmCommChInfo() {
    // The subscription goes first, so that no announcement reaches a window being torn down.
    followsDocument_.reset();
    delegate_->left = nullptr;
    MSFlexGrid1->keys = nullptr;
    MSFlexGrid1->selectionModel()->disconnect(this);
    MSFlexGrid1->disconnect(this);
}

QTableView* frmCommChInfo::grid() const {
    return MSFlexGrid1;
}

// At least the given size, and tall enough to show all sixteen rows without scrolling; the
// document area cascades its windows at this size.
QSize frmCommChInfo::sizeHint() const {
    // Height as laid out, with the grid's own hint replaced by what the rows need. For example, a
    // 30-pixel heading, 26-pixel rows, a frame of 1 and kGridRows of 16 give 30 + 16 × 26 + 2 + 2
    // = 450.
    const QSize laidOut = QWidget::sizeHint();
    const QHeaderView* headings = MSFlexGrid1->horizontalHeader();
    const int rowsHeight = std::max(headings->sizeHint().height(), headings->minimumHeight()) +
                           kGridRows * MSFlexGrid1->verticalHeader()->defaultSectionSize() +
                           MSFlexGrid1->frameWidth() * 2 + 2;
    return {std::max(TwipsToPixels(9700, this), laidOut.width()),
            std::max(TwipsToPixels(6200, this),
                     laidOut.height() - MSFlexGrid1->sizeHint().height() + rowsHeight)};
}

// --- Layout and texts ---------------------------------------------------------------------

void frmCommChInfo::InitShowGrid() {
    // With no edit triggers, editors open only through EnterGridEdit. Tab navigation is off so
    // that gridKey can handle Tab through moveAcross. The row height follows the font.
    TrapErrors(ctx_.services.prompter, "frmCommChInfo_InitShowGridError", [&] {
        MSFlexGrid1->verticalHeader()->hide();
        MSFlexGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
        MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
        MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
        MSFlexGrid1->setTabKeyNavigation(false);
        MSFlexGrid1->horizontalHeader()->setSectionsClickable(false);
        MSFlexGrid1->horizontalHeader()->setMinimumHeight(TwipsToPixels(500, this));
        MSFlexGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
        MSFlexGrid1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
        for (int column = 0; column < kGridColumns; ++column)
            MSFlexGrid1->setColumnHidden(column, ChannelTableModel::hiddenColumn(column));
    });
}

void frmCommChInfo::ChangShowByLanguage() {
    TrapErrors(ctx_.services.prompter, "frmCommChInfo_ChangShowByLanguage", [&] {
        // Texts first, then the model is refreshed so that the headings are in the current
        // language before the columns are measured against them.
        const ChannelTexts& t = ctx_.chanTexts;
        showCaption();
        Label1->setText(q(ctx_.tr(t.GroupLabel)));
        CommandCHInfoEdit->setText(q(ctx_.tr(t.ChannelEditButton)));
        SetCloseHelpCaptions(this, ctx_.lang, ctx_.msg);
        model_->refresh();

        // Each column at least its given width, and wide enough for its heading and for the
        // longest entry of its list, in either language and at any scale.
        const QFontMetrics heading(MSFlexGrid1->horizontalHeader()->font());
        // Two average characters of slack on each measured width.
        const int pad = fontMetrics().averageCharWidth() * 2;
        for (int column = 0; column < kGridColumns; ++column) {
            if (ChannelTableModel::hiddenColumn(column))
                continue;
            // For example, a column with a 1000-twip floor and a heading that measures wider takes
            // the heading's width plus pad; the frequency columns also fit "000.00000", and the
            // three list columns fit their longest entry.
            int width = std::max(
                TwipsToPixels(kColumnTwips[column], this),
                heading.horizontalAdvance(
                    model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()) +
                    pad);
            if (column == kColRxFrequency || column == kColTxFrequency)
                width = std::max(
                    width, fontMetrics().horizontalAdvance(QStringLiteral("000.00000")) + pad);
            else if (column == kColTxPower || column == kColScanAdd || column == kColChannelSpacing)
                width = std::max(width, listWidth(ChannelChoiceList(ctx_, column), this));
            MSFlexGrid1->setColumnWidth(column, width);
        }
        // Hidden columns count zero. The vertical scroll bar's width is added so that the visible
        // columns still fit when that bar shows.
        int total = MSFlexGrid1->frameWidth() * 2;
        for (int column = 0; column < kGridColumns; ++column)
            total += MSFlexGrid1->columnWidth(column) * !ChannelTableModel::hiddenColumn(column);
        MSFlexGrid1->setMinimumWidth(total + MSFlexGrid1->verticalScrollBar()->sizeHint().width());
    });
}

void frmCommChInfo::showCaption() {
    // The caption text, a space, the 1-based row and "]"; row 5 ends the title with " 5]".
    setWindowTitle(
        q(ctx_.tr(ctx_.chanTexts.GridCaption) + " " + std::to_string(ctx_.chan.CurrentRow) + "]"));
}

// --- Drawing ------------------------------------------------------------------------------

QString frmCommChInfo::cell(int row, int column) const {
    return model_->cellText(row, column);
}

int frmCommChInfo::gridRow() const {
    // With no current cell the index row is -1, clamped to 0, so the result is row 1; gridCol
    // likewise gives 0.
    return std::max(MSFlexGrid1->currentIndex().row(), 0) + 1;
}

int frmCommChInfo::gridCol() const {
    return std::max(MSFlexGrid1->currentIndex().column(), 0);
}

// Through the view, so that a Shift+arrow afterwards extends from here; the selection is
// this one cell whatever modifier is held.
void frmCommChInfo::goTo(int row, int column) {
    // Takes a 1-based row and converts it to a 0-based model index.
    const QModelIndex index = model_->index(row - 1, column);
    MSFlexGrid1->setCurrentIndex(index);
    MSFlexGrid1->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
}

void frmCommChInfo::ShowAllFredata() {
    model_->refresh();
}

// Every change of the document, and a row chosen in the detail editor, arrive here.
void frmCommChInfo::followDocument() {
    // The announced row is clamped to 1..kGridRows. The cursor moves only when that row differs,
    // and never lands on the number column. following_ is set because goTo fires cellEntered
    // synchronously.
    TrapErrors(ctx_.services.prompter, "frmCommChInfo_ShowAllFredata", [&] {
        model_->refresh();
        const int row = std::clamp(ctx_.chan.CurrentRow, 1, kGridRows);
        if (row != gridRow()) {
            following_ = true;
            goTo(row, std::max(gridCol(), int(kColRxFrequency)));
            following_ = false;
        }
        showCaption();
    });
}

// --- Editing ------------------------------------------------------------------------------

void frmCommChInfo::EnterGridEdit() {
    // Records the column and row that the editors and the detail window read. The kMoreColumn
    // opens the detail window; other columns open in place only if the model gives them an editor.
    TrapErrors(ctx_.services.prompter, "frmCommChInfo_EnterGridEdit", [&] {
        const int column = gridCol();
        ctx_.chan.EditColumn = column;
        ctx_.chan.CurrentRow = gridRow();
        if (column == kMoreColumn) {
            openDetailEditor();
            return;
        }
        if (ChannelTableModel::hasEditor(column))
            MSFlexGrid1->edit(MSFlexGrid1->currentIndex());
    });
}

void frmCommChInfo::CommitPendingEdit() {
    // Closes any open in-place editor, storing its entry, so that actions and closing see it.
    MSFlexGrid1->commitOpenEditor();
}

// --- Navigation ---------------------------------------------------------------------------

void frmCommChInfo::cellEntered(int row, int column) {
    // Only the TX cell of the row whose RX was just stored may start as that RX.
    if (row != ctx_.chan.CurrentRow || column != kColTxFrequency)
        prefill_.Forget();
    // Both this test and the prefill test above compare against the row before it is overwritten.
    const bool moved = row != ctx_.chan.CurrentRow;
    ctx_.chan.CurrentRow = row;
    showCaption();
    if (moved && !following_)
        ctx_.history.announce(); // the detail editor follows the row
}

// True when the row has an RX frequency. Otherwise it records RX as the edit column, puts the
// cursor there and returns false, so the caller stops.
bool frmCommChInfo::FlexConcludeRx() {
    const int row = gridRow();
    if (!cell(row, kColRxFrequency).isEmpty())
        return true;
    ctx_.chan.EditColumn = kColRxFrequency;
    goTo(row, kColRxFrequency);
    return false;
}

// A double-click, Enter or F2 on the grid: the columns without an editor of their own, an
// empty row and an encode cell without TX send the user where the entry has to start.
void frmCommChInfo::openWithGuards() {
    // For example, F2 on the PTT ID cell moves to channel spacing; if RX is empty the cursor goes
    // to RX and no editor opens. Encode on a row without TX opens the TX editor instead.
    MSFlexGrid1->commitOpenEditor();
    const int row = gridRow();
    int column = gridCol();
    if (column == kColOptSignal || column == kColPttId) {
        column = kColChannelSpacing;
        goTo(row, column);
    }
    if (column >= kColTxFrequency && column <= kColChannelSpacing && !FlexConcludeRx())
        return;
    if (column == kColTxTone && cell(row, kColTxFrequency).isEmpty())
        goTo(row, kColTxFrequency);
    EnterGridEdit();
}

// A typed character opens the selected cell's editor holding it. On an empty row the entry
// starts at the RX frequency, and an encode without TX at the TX frequency.
void frmCommChInfo::startTyping(const QString& typed) {
    // Keys on columns without an editor are swallowed, because gridKey still reports them taken.
    // If no editor opens, the character is dropped.
    MSFlexGrid1->commitOpenEditor();
    const int row = gridRow();
    const int column = gridCol();
    if (!ChannelTableModel::hasEditor(column))
        return;
    if (column >= kColTxFrequency && cell(row, kColRxFrequency).isEmpty())
        goTo(row, kColRxFrequency);
    else if (column == kColTxTone && cell(row, kColTxFrequency).isEmpty())
        goTo(row, kColTxFrequency);
    EnterGridEdit();
    if (QWidget* editor = MSFlexGrid1->openEditor())
        ChannelCellDelegate::TypeInto(editor, typed);
}

bool frmCommChInfo::gridKey(QKeyEvent* event) {
    const int key = event->key();
    // The keypad flag is removed, so keypad digits and keypad Enter count as unmodified.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (isEnter(key) || (key == Qt::Key_F2 && mods == Qt::NoModifier)) {
        openWithGuards();
        return true;
    }
    if (key == Qt::Key_Tab && mods == Qt::NoModifier) {
        moveAcross(1);
        return true;
    }
    if (key == Qt::Key_Backtab) {
        moveAcross(-1);
        return true;
    }
    const QString text = event->text();
    // A single printable, non-space character with no modifier other than Shift starts typing,
    // such as "5" or Shift+A; Ctrl or Alt combinations fall through to the view.
    if ((mods & ~Qt::ShiftModifier) == Qt::NoModifier && text.size() == 1 && text[0].isPrint() &&
        !text[0].isSpace()) {
        startTyping(text);
        return true;
    }
    return false;
}

// Tab and Shift+Tab go across the row, over the columns kept at no width.
void frmCommChInfo::moveAcross(int step) {
    // Hidden columns between 0 and kMoreColumn are stepped over. A step past either end moves
    // nothing: Tab does not wrap to the next row.
    int column = gridCol() + step;
    while (column > 0 && column < kMoreColumn && ChannelTableModel::hiddenColumn(column))
        column += step;
    if (column >= 0 && column <= kMoreColumn)
        goTo(gridRow(), column);
}

void frmCommChInfo::GridNextLine() {
    TrapErrors(ctx_.services.prompter, "frmCommChInfo_GridNextLine", [&] {
        // Wraps from the last row to the first: with 16 rows, row 16 gives 16 % 16 + 1 = 1, and
        // row 3 gives 4. Focus comes back from the closed editor.
        goTo(gridRow() % kGridRows + 1, gridCol());
        MSFlexGrid1->setFocus();
    });
}

// Where Enter goes after an entry: the next column, past decode to TX Power on a row
// without TX (its encode cannot be entered), past the last column to the next row.
void frmCommChInfo::GridNextCol(int column) {
    // Enter never lands on the kMoreColumn: reaching it sends the cursor to RX on the next row,
    // wrapping as GridNextLine does.
    TrapErrors(ctx_.services.prompter, "rmCommChInfo_GridNextCol", [&] {
        const int row = gridRow();
        int next = column + 1;
        if (next == kColTxTone && cell(row, kColTxFrequency).isEmpty())
            next = kColTxPower;
        while (next < kMoreColumn && ChannelTableModel::hiddenColumn(next))
            ++next;
        if (next < kMoreColumn) {
            goTo(row, next);
        } else {
            goTo(row % kGridRows + 1, kColRxFrequency);
        }
        MSFlexGrid1->setFocus();
    });
}

// An editor was left with Enter, Tab or Shift+Tab, its entry stored.
void frmCommChInfo::editorLeft(int key, int row, int column, const QString& text) {
    // Tab and Shift+Tab move across from any column, with no check of what was entered.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        moveAcross(key == Qt::Key_Tab ? 1 : -1);
        return;
    }
    if (column == kColRxFrequency && text.isEmpty()) {
        // The cursor is first put back on the edited cell, so that the move down starts from it.
        goTo(row, column);
        GridNextLine(); // an empty RX editor moves down a row
    } else if (column >= kColRxFrequency && column <= kColChannelSpacing) {
        GridNextCol(column);
    }
}

// --- Rows ---------------------------------------------------------------------------------

std::vector<int> frmCommChInfo::SelectedRows() const {
    return MSFlexGrid1->selectedRows();
}

void frmCommChInfo::SetCHEdit(char kind) {
    // The open editor is stored first, so that an entry in progress is copied, cut, deleted or
    // pasted over with the rest.
    MSFlexGrid1->commitOpenEditor();
    const int group = ctx_.chan.CurrentGroup;
    const std::vector<int> rows = SelectedRows();
    switch (kind) {
    case 'C':
        CopyChannels(ctx_, group, rows);
        return;
    case 'X':
        CutChannels(ctx_, group, rows);
        return;
    case 'D':
        DeleteChannels(ctx_, group, rows);
        return;
    // Paste with an empty clipboard does nothing; when the group has no room, the message gives
    // the number of rows needed from the current row.
    case 'V': {
        if (!ctx_.chan.ClipboardFilled)
            return;
        const int first = gridRow();
        const PasteResult result = PasteChannels(ctx_, group, first);
        if (!result.pasted) {
            ctx_.services.prompter.message(PasteNoRoomText(ctx_, result.needed, first),
                                           Icon::Warning, Buttons::Ok);
            return;
        }
        // The pasted rows stay selected, to be moved or copied on.
        QItemSelection pasted(model_->index(first - 1, 0),
                              model_->index(first + result.needed - 2, kGridColumns - 1));
        MSFlexGrid1->selectionModel()->select(pasted, QItemSelectionModel::ClearAndSelect);
        return;
    }
    default:
        return;
    }
}

bool frmCommChInfo::InsertChannelHere() {
    MSFlexGrid1->commitOpenEditor();
    // A false result from InsertChannel means there is no room; the user is warned and the caller
    // gets false.
    if (InsertChannel(ctx_, ctx_.chan.CurrentGroup, gridRow()))
        return true;
    ctx_.say(ctx_.chanTexts.InsertNoRoom, Icon::Warning);
    return false;
}

bool frmCommChInfo::MoveSelectedRows(int step) {
    MSFlexGrid1->commitOpenEditor();
    const std::vector<int> rows = SelectedRows();
    // When the move is refused, the cursor and the selection stay as they were.
    if (!MoveChannels(ctx_, ctx_.chan.CurrentGroup, rows, step))
        return false;
    // Each moved row is reselected at its new place. For example, rows {2, 3} with step -1 become
    // indices 0 and 1, that is rows 1 and 2.
    goTo(std::clamp(gridRow() + step, 1, kGridRows), gridCol());
    QItemSelection moved;
    for (int row : rows)
        moved.select(model_->index(row + step - 1, 0),
                     model_->index(row + step - 1, kGridColumns - 1));
    MSFlexGrid1->selectionModel()->select(moved, QItemSelectionModel::ClearAndSelect);
    return true;
}

// --- The detail editor --------------------------------------------------------------------

void frmCommChInfo::openDetailEditor() {
    // Outside a host nothing opens.
    if (EditorHost* host = HostOf(this))
        host->OpenEditorWindow(kDetailEditor);
}

void frmCommChInfo::closeEvent(QCloseEvent* event) {
    // The open entry is stored before closing, and the close is always accepted.
    CommitPendingEdit();
    event->accept();
}

} // namespace orvik
