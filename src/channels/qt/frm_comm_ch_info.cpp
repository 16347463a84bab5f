#include "channels/qt/frm_comm_ch_info.h"

#include "channels/channel_cell_text.h"
#include "channels/channel_clipboard.h"
#include "channels/channel_columns.h"
#include "channels/channel_ops.h"
#include "channels/channel_scope.h"
#include "channels/channel_texts.h"
#include "codeplug/number_text.h"
#include "platform/qt/dialog_captions.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/table_text.h"
#include "platform/qt/text_box_filter.h"
#include "platform/qt/twips.h"
#include "platform/trap_errors.h"
#include "text/message_texts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTableWidget>

namespace orvik {
namespace {

constexpr int kRows = 16;
constexpr int kColumns = 11;
constexpr int kMoreColumn = 10;
constexpr int kColumnTwips[kColumns] = {500, 1000, 1000, 1500, 1500, 1000, 1000, 0, 0, 1000, 1000};
const QString kDetailEditor = QStringLiteral("FrmCHInfoEdit");

bool isEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool hiddenColumn(int column) {
    return kColumnTwips[column] == 0;
}

void fillList(QComboBox* box, const std::vector<std::string>& entries) {
    const QSignalBlocker quiet(box);
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(entries.size()));
    for (const auto& e : entries)
        texts.append(q(e));
    box->clear();
    box->addItems(texts);
}

} // namespace

frmCommChInfo::frmCommChInfo(const ChannelScope& ctx, QWidget* parent)
    : QWidget(parent), ctx_(ctx) {
    TrapErrors(ctx_.services.prompter, "frmCommChInfo_Form_Load", [&] {
        setObjectName(QStringLiteral("frmCommChInfo"));
        Label1 = new QLabel(this);
        Label1->setObjectName(QStringLiteral("Label1"));
        Combo6 = new QComboBox(this);
        Combo6->setObjectName(QStringLiteral("Combo6"));
        Combo6->addItem(QStringLiteral("1"));
        Label1->setBuddy(Combo6);

        MSFlexGrid1 = new QTableWidget(kRows, kColumns, this);
        MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
        QWidget* over = MSFlexGrid1->viewport();
        Text1 = new QLineEdit(over);
        Text1->setObjectName(QStringLiteral("Text1"));
        Text1->setMaxLength(9);
        Text1->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), Text1));
        InstallTextBoxRules(Text1);
        Combo1 = new QComboBox(over);
        Combo1->setEditable(true);
        Combo1->setInsertPolicy(QComboBox::NoInsert);
        Combo1->setCompleter(nullptr); // a typed "100" is its own tone, not "100.0"
        Combo1->lineEdit()->setMaxLength(5);
        InstallTextBoxRules(Combo1->lineEdit());
        Combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        Combo1->setMinimumContentsLength(5);
        Combo2 = new QComboBox(over);
        Combo3 = new QComboBox(over);
        Combo4 = new QComboBox(over);
        const std::pair<QComboBox*, const char*> lists[] = {
            {Combo1, "Combo1_0"}, {Combo2, "Combo2_0"}, {Combo3, "Combo3_0"}, {Combo4, "Combo4_0"}};
        for (auto [box, name] : lists) {
            box->setObjectName(QString::fromLatin1(name));
            box->installEventFilter(this);
            if (box != Combo1)
                connect(box, &QComboBox::activated, this, [this] {
                    TrapErrors(ctx_.services.prompter, "frmCommChInfo_Combo2_Validate",
                               [&] { SaveShowGridData(false); });
                });
        }
        Combo1->lineEdit()->installEventFilter(this);
        Text1->installEventFilter(this);
        MSFlexGrid1->installEventFilter(this);

        CommandCHInfoEdit = new QPushButton(this);
        CommandCHInfoEdit->setObjectName(QStringLiteral("CommandCHInfoEdit"));
        const auto buttons =
            AddCloseHelpButtons(this, ctx_.lang, ctx_.msg, CommandClose, CommandHelp);

        auto* top = new QHBoxLayout;
        top->addWidget(Label1);
        top->addSpacing(TwipsToPixels(100, this));
        top->addWidget(Combo6);
        top->addStretch();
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
        Text1->clear();

        connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this, [this] {
            TrapErrors(ctx_.services.prompter, "frmCommChInfo_MSFlexGrid1_EnterCell",
                       [&] { cellEntered(); });
        });
        connect(MSFlexGrid1, &QTableWidget::cellDoubleClicked, this, [this] {
            TrapErrors(ctx_.services.prompter, "frmCommChInfo_MSFlexGrid1_DblClick",
                       [&] { doubleClicked(); });
        });
        connect(Combo6, &QComboBox::activated, this, [this](int index) {
            TrapErrors(ctx_.services.prompter, "frmCommChInfo_Combo6_Click", [&] {
                MSFlexGrid1->setCurrentCell(MSFlexGrid1->currentRow(), kColRxFrequency);
                cellEntered();
                ctx_.chan.CurrentGroup = index + 1;
                SetGridData();
                showDetail();
            });
        });
        connect(CommandCHInfoEdit, &QPushButton::clicked, this, [this] {
            TrapErrors(ctx_.services.prompter, "frmCommChInfo_CommandCHInfoEdit_Click", [&] {
                SaveShowGridData(true);
                openDetailEditor();
            });
        });
        connect(CommandClose, &QPushButton::clicked, this, [this] {
            if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
                frame->close();
            else
                close();
        });

        ctx_.chan.CurrentGroup = Combo6->currentIndex() + 1;
        SetGridData();
        ctx_.chan.views.reShowGrid = [this](int position) { reShowGrid(position); };
        ctx_.chan.views.selectGridRow = [this](int row) {
            if (row >= 1 && row <= kRows && row != gridRow())
                MSFlexGrid1->setCurrentCell(row - 1, std::max(gridCol(), int(kColRxFrequency)));
        };
        {
            const QSignalBlocker quiet(MSFlexGrid1);
            MSFlexGrid1->setCurrentCell(0, kColRxFrequency);
        }
        resize(sizeHint());
    });
    followsDocument_ = ctx_.history.subscribe([this] { ShowAllFredata(); });
}

// The editors lose their focus as the window goes away, after this object is no longer
// a grid: nothing may call back into it then, and nothing is committed from there.
frmCommChInfo::~frmCommChInfo() {
    closing_ = true;
    ctx_.chan.views.reShowGrid = nullptr;
    ctx_.chan.views.selectGridRow = nullptr;
    disconnect(areaConnection_);
    for (QObject* watched : std::initializer_list<QObject*>{Text1, Combo1, Combo1->lineEdit(),
                                                            Combo2, Combo3, Combo4, MSFlexGrid1}) {
        watched->removeEventFilter(this);
        watched->disconnect(this);
    }
    tellMainWindow(false);
}

// At least the given size, and tall enough to show all sixteen rows without scrolling; the
// document area cascades its windows at this size.
QSize frmCommChInfo::sizeHint() const {
    const QSize laidOut = QWidget::sizeHint();
    const QHeaderView* headings = MSFlexGrid1->horizontalHeader();
    const int rowsHeight = std::max(headings->sizeHint().height(), headings->minimumHeight()) +
                           kRows * MSFlexGrid1->verticalHeader()->defaultSectionSize() +
                           MSFlexGrid1->frameWidth() * 2 + 2;
    return {std::max(TwipsToPixels(9700, this), laidOut.width()),
            std::max(TwipsToPixels(6200, this),
                     laidOut.height() - MSFlexGrid1->sizeHint().height() + rowsHeight)};
}

// --- Layout and texts ---------------------------------------------------------------------

void frmCommChInfo::InitShowGrid() {
    TrapErrors(ctx_.services.prompter, "frmCommChInfo_InitShowGridError", [&] {
        MSFlexGrid1->verticalHeader()->hide();
        MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
        MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
        MSFlexGrid1->setTabKeyNavigation(false);
        MSFlexGrid1->horizontalHeader()->setSectionsClickable(false);
        MSFlexGrid1->horizontalHeader()->setMinimumHeight(TwipsToPixels(500, this));
        MSFlexGrid1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                auto* item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignCenter);
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                MSFlexGrid1->setItem(row, column, item);
            }
        for (int column = 0; column < kColumns; ++column) {
            auto* heading = new QTableWidgetItem;
            heading->setTextAlignment(Qt::AlignCenter);
            MSFlexGrid1->setHorizontalHeaderItem(column, heading);
            MSFlexGrid1->setColumnHidden(column, hiddenColumn(column));
        }
        for (QWidget* editor :
             std::initializer_list<QWidget*>{Text1, Combo1, Combo2, Combo3, Combo4})
            editor->hide();
    });
}

void frmCommChInfo::ChangShowByLanguage() {
    TrapErrors(ctx_.services.prompter, "frmCommChInfo_ChangShowByLanguage", [&] {
        const ChannelTexts& t = ctx_.chanTexts;
        setWindowTitle(
            q(ctx_.tr(t.GridCaption) + " " + std::to_string(ctx_.chan.CurrentRow) + "]"));
        Label1->setText(q(ctx_.tr(t.GroupLabel)));
        CommandCHInfoEdit->setText(q(ctx_.tr(t.ChannelEditButton)));
        for (int column = 0; column < kColumns; ++column)
            MSFlexGrid1->horizontalHeaderItem(column)->setText(
                q(ctx_.tr(t.GridHeadings[static_cast<std::size_t>(column)])));
        for (int row = 1; row <= kRows; ++row) {
            setCell(row, 0, QString::number(row));
            setCell(row, kMoreColumn, QStringLiteral(">>"));
        }
        fillList(Combo1, ChannelChoiceList(ctx_, kColRxTone));
        fillList(Combo2, ChannelChoiceList(ctx_, kColTxPower));
        fillList(Combo3, ChannelChoiceList(ctx_, kColChannelSpacing));
        fillList(Combo4, ChannelChoiceList(ctx_, kColScanAdd));
        SetCloseHelpCaptions(this, ctx_.lang, ctx_.msg);

        // Each column at least its given width, and wide enough for its heading and for the
        // longest entry of its list, in either language and at any scale.
        const QFontMetrics heading(MSFlexGrid1->horizontalHeader()->font());
        const int pad = fontMetrics().averageCharWidth() * 2;
        for (int column = 0; column < kColumns; ++column) {
            if (hiddenColumn(column))
                continue;
            int width = std::max(
                TwipsToPixels(kColumnTwips[column], this),
                heading.horizontalAdvance(MSFlexGrid1->horizontalHeaderItem(column)->text()) + pad);
            if (auto* list = qobject_cast<QComboBox*>(editorOf(column)))
                width = std::max(width, list->sizeHint().width());
            else if (editorOf(column) == Text1)
                width = std::max(
                    width, fontMetrics().horizontalAdvance(QStringLiteral("000.00000")) + pad);
            MSFlexGrid1->setColumnWidth(column, width);
        }
        int total = MSFlexGrid1->frameWidth() * 2;
        for (int column = 0; column < kColumns; ++column)
            total += MSFlexGrid1->columnWidth(column) * !hiddenColumn(column);
        MSFlexGrid1->setMinimumWidth(total + MSFlexGrid1->verticalScrollBar()->sizeHint().width());
    });
}

// --- Drawing ------------------------------------------------------------------------------

QString frmCommChInfo::cell(int row, int column) const {
    const QTableWidgetItem* item = MSFlexGrid1->item(row - 1, column);
    return item ? item->text() : QString();
}

void frmCommChInfo::setCell(int row, int column, const QString& text) {
    if (QTableWidgetItem* item = MSFlexGrid1->item(row - 1, column))
        item->setText(text);
}

int frmCommChInfo::gridRow() const {
    return MSFlexGrid1->currentRow() + 1;
}

int frmCommChInfo::gridCol() const {
    return MSFlexGrid1->currentColumn();
}

void frmCommChInfo::ShowAllFredata() {
    TrapErrors(ctx_.services.prompter, "frmCommChInfo_ShowAllFredata", [&] {
        const CodePlug& plug = ctx_.doc.working;
        const int used = std::clamp<int>(plug.ChannelCount, 0, kMaxChannels);
        for (int i = 0; i < used; ++i) {
            const ChannelRecord& rec = plug.Channels[static_cast<std::size_t>(i)];
            const int row = rec.ChannelNumber - ChannelNumberOf(ctx_.chan.CurrentGroup, 0);
            if (row < 1 || row > kRows)
                continue;
            for (int column = kColRxFrequency; column <= kColChannelSpacing; ++column)
                setCell(row, column, q(GridCellText(ctx_, column, rec)));
        }
    });
}

void frmCommChInfo::SetGridData() {
    TrapErrors(ctx_.services.prompter, "frmCommChInfo_SetGridData", [&] {
        for (int row = 1; row <= kRows; ++row)
            for (int column = kColRxFrequency; column <= kColChannelSpacing; ++column)
                setCell(row, column, {});
        ShowAllFredata();
        SetShowEditData();
    });
}

void frmCommChInfo::reShowGrid(int row) {
    TrapErrors(ctx_.services.prompter, "frmCommChInfo_reShowGrid", [&] {
        if (row < 1 || row > kRows)
            return;
        const ChannelRecord* rec = FindChannel(ctx_, ChannelNumberOf(ctx_.chan.CurrentGroup, row));
        for (int column = kColRxFrequency; column <= kColChannelSpacing; ++column)
            setCell(row, column, rec ? q(GridCellText(ctx_, column, *rec)) : QString());
    });
}

void frmCommChInfo::ChannelTableChanged() {
    for (int row = 1; row <= kRows; ++row)
        reShowGrid(row);
}

// --- Cell editors -------------------------------------------------------------------------

QWidget* frmCommChInfo::editorOf(int column) const {
    switch (column) {
    case kColRxFrequency:
    case kColTxFrequency:
        return Text1;
    case kColRxTone:
    case kColTxTone:
        return Combo1;
    case kColTxPower:
        return Combo2;
    case kColScanAdd:
        return Combo4;
    case kColChannelSpacing:
        return Combo3;
    default:
        return nullptr;
    }
}

void frmCommChInfo::placeOverCell(QWidget* editor, int row, int column) {
    const QRect cellRect = MSFlexGrid1->visualRect(MSFlexGrid1->model()->index(row - 1, column));
    if (editor == Text1)
        editor->setGeometry(cellRect);
    else // a list keeps its own height, at the cell's left and top with the cell's width
        editor->setGeometry(cellRect.left(), cellRect.top(), cellRect.width(),
                            std::max(cellRect.height(), editor->sizeHint().height()));
}

void frmCommChInfo::SetShowEditData() {
    TrapErrors(ctx_.services.prompter, "frmCommChInfo_SetShowEditData", [&] {
        const int column = ctx_.chan.EditColumn;
        const QString text = cell(ctx_.chan.CurrentRow, column);
        if (QWidget* editor = editorOf(column); editor == Text1) {
            Text1->setText(text);
        } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
            const QSignalBlocker quiet(list);
            list->setCurrentIndex(list->findText(text));
            if (list->isEditable())
                list->setEditText(text);
        }
        openedText_ = text;
    });
}

void frmCommChInfo::EnterGridEdit() {
    TrapErrors(ctx_.services.prompter, "frmCommChInfo_EnterGridEdit", [&] {
        const int row = gridRow();
        const int column = gridCol();
        ctx_.chan.EditColumn = column;
        ctx_.chan.CurrentRow = row;
        showDetail();
        if (column == kMoreColumn) {
            openDetailEditor();
            return;
        }
        QWidget* editor = editorOf(column);
        if (!editor)
            return;
        placeOverCell(editor, row, column);
        SetShowEditData();
        // A TX frequency entered right after the RX frequency starts as the RX frequency.
        if (editor == Text1 && Text1->text().isEmpty() && column == kColTxFrequency &&
            row == PreviousRow && PreviousColumn == kColRxFrequency)
            Text1->setText(cell(row, kColRxFrequency));
        editor->show();
        editor->setEnabled(true);
        editor->raise();
        editor->setFocus();
        if (editor == Text1)
            Text1->selectAll();
        else if (editor == Combo1)
            Combo1->lineEdit()->selectAll();
    });
}

// Stores what the open editor holds. An editor left as it was opened stores nothing: the
// shown text of an odd stored value (a tone code read from a radio, a value no list entry
// has) would otherwise replace the value itself.
void frmCommChInfo::SaveShowGridData(bool hide) {
    if (committing_)
        return;
    committing_ = true;
    TrapErrors(ctx_.services.prompter, "frmCommChInfo_SaveShowGridData", [&] {
        const int column = ctx_.chan.EditColumn;
        const int row = ctx_.chan.CurrentRow;
        QWidget* editor = editorOf(column);
        if (!editor || !editor->isVisible())
            return;
        QString text;
        if (editor == Text1)
            text = Text1->text();
        else if (editor == Combo1)
            text = Combo1->currentText().left(5);
        else
            text = static_cast<QComboBox*>(editor)->currentText();
        if (text != openedText_) {
            EditChannelCell(ctx_, ctx_.chan.CurrentGroup, row, column, text.toStdString(), true);
            openedText_ = text;
        }
        reShowGrid(row); // an ignored edit leaves the cell showing what the document holds
        if (hide) {
            if (editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget()))
                MSFlexGrid1->setFocus();
            editor->hide();
        }
    });
    committing_ = false;
}

void frmCommChInfo::CommitPendingEdit() {
    SaveShowGridData(true);
}

// --- Navigation ---------------------------------------------------------------------------

void frmCommChInfo::cellEntered() {
    if (SkipNextEnterCell) {
        SkipNextEnterCell = false;
        return;
    }
    // The editor still open belongs to the row it was opened on: commit it there first.
    SaveShowGridData(true);
    ctx_.chan.CurrentRow = gridRow();
    setWindowTitle(
        q(ctx_.tr(ctx_.chanTexts.GridCaption) + " " + std::to_string(ctx_.chan.CurrentRow) + "]"));
    showDetail();
}

bool frmCommChInfo::FlexConcludeRx() {
    bool hasRx = true;
    TrapErrors(ctx_.services.prompter, "frmCommChInfo_FlexConcludeRx", [&] {
        const int row = gridRow();
        hasRx = !cell(row, kColRxFrequency).isEmpty();
        if (!hasRx) {
            ctx_.chan.EditColumn = kColRxFrequency;
            ctx_.chan.CurrentRow = row;
            MSFlexGrid1->setCurrentCell(row - 1, kColRxFrequency);
        }
    });
    return hasRx;
}

// A double-click, or Enter on the grid: the columns without an editor of their own, an
// empty row and an encode cell without TX send the user where the entry has to start.
void frmCommChInfo::openWithGuards() {
    PreviousRow = ctx_.chan.CurrentRow;
    PreviousColumn = ctx_.chan.EditColumn;
    SaveShowGridData(true);
    const int row = gridRow();
    int column = gridCol();
    if (column == kColOptSignal || column == kColPttId) {
        column = kColChannelSpacing;
        MSFlexGrid1->setCurrentCell(row - 1, column);
    }
    if (column >= kColTxFrequency && column <= kColChannelSpacing && !FlexConcludeRx())
        return;
    if (column == kColTxTone && cell(row, kColTxFrequency).isEmpty()) {
        ctx_.chan.EditColumn = kColTxFrequency;
        ctx_.chan.CurrentRow = row;
        MSFlexGrid1->setCurrentCell(row - 1, kColTxFrequency);
    }
    EnterGridEdit();
}

void frmCommChInfo::doubleClicked() {
    openWithGuards();
}

void frmCommChInfo::GridNextLine() {
    TrapErrors(ctx_.services.prompter, "frmCommChInfo_GridNextLine", [&] {
        const int next = gridRow() % kRows + 1;
        MSFlexGrid1->setCurrentCell(next - 1, std::max(gridCol(), 0));
        MSFlexGrid1->setFocus();
    });
}

void frmCommChInfo::GridNextCol(int column) {
    TrapErrors(ctx_.services.prompter, "rmCommChInfo_GridNextCol", [&] {
        int next = column < 0 ? gridCol() + 1 : column + 1;
        if (cell(gridRow(), gridCol()).isEmpty() && next == kColTxTone)
            next = kColTxPower;
        if (next < kMoreColumn) {
            if (hiddenColumn(next)) {
                GridNextCol(next);
                return;
            }
            MSFlexGrid1->setCurrentCell(gridRow() - 1, next);
        } else {
            SkipNextEnterCell = true;
            MSFlexGrid1->setCurrentCell(gridRow() - 1, kColRxFrequency);
            GridNextLine();
        }
        MSFlexGrid1->setFocus();
    });
}

// Enter in a cell editor stores it and moves on; an empty RX editor moves down a row.
void frmCommChInfo::editorEnter(QWidget* editor) {
    const int column = gridCol();
    const bool emptyRx = editor == Text1 && column == kColRxFrequency && Text1->text().isEmpty();
    SaveShowGridData(true);
    if (emptyRx)
        GridNextLine();
    else if (column >= kColRxFrequency && column <= kColChannelSpacing)
        GridNextCol(-1);
    else if (column == kMoreColumn && editor != Text1 && !ctx_.chan.ChannelEditOpen())
        openDetailEditor();
}

bool frmCommChInfo::eventFilter(QObject* watched, QEvent* event) {
    if (closing_)
        return false;
    if (watched == MSFlexGrid1) {
        if (!isEnter(event))
            return false;
        TrapErrors(ctx_.services.prompter, "frmCommChInfo_MSFlexGrid1_KeyPress",
                   [&] { openWithGuards(); });
        return true;
    }
    QWidget* editor = watched == Combo1->lineEdit() ? Combo1 : qobject_cast<QWidget*>(watched);
    // Escape drops what was typed: the editor shows the cell again, so leaving stores nothing.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && editor && editor->isVisible()) {
        TrapErrors(ctx_.services.prompter, "frmCommChInfo_Escape", [&] {
            SetShowEditData();
            SaveShowGridData(true);
        });
        return true;
    }
    if (isEnter(event)) {
        TrapErrors(ctx_.services.prompter,
                   editor == Text1 ? "rmCommChInfo_Text1_KeyPress"
                                   : "frmCommChInfo_Combo1_KeyPress",
                   [&] { editorEnter(editor); });
        return true;
    }
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && editor &&
        editor->isVisible() && !editor->isAncestorOf(QApplication::focusWidget()) &&
        QApplication::focusWidget() != editor) {
        TrapErrors(ctx_.services.prompter, "frmCommChInfo_Combo1_Validate",
                   [&] { SaveShowGridData(true); });
    }
    return false;
}

// --- Clipboard, activation and the detail editor --------------------------------------------

void frmCommChInfo::SetCHEdit(char kind) {
    SaveShowGridData(true);
    const int row = gridRow();
    const int number = ChannelNumberOf(ctx_.chan.CurrentGroup, row);
    switch (kind) {
    case 'C':
        CopyChannel(ctx_, number);
        return;
    case 'X':
        CutChannel(ctx_, number);
        break;
    case 'V':
        if (!ctx_.chan.ClipboardFilled)
            return;
        PasteChannel(ctx_, number);
        break;
    case 'D':
        DeleteChannel(ctx_, number);
        break;
    default:
        return;
    }
    reShowGrid(row);
    showDetail();
}

void frmCommChInfo::showDetail() {
    if (ctx_.chan.views.SetGridEditData)
        ctx_.chan.views.SetGridEditData();
}

void frmCommChInfo::openDetailEditor() {
    if (EditorHost* host = HostOf(this))
        host->OpenEditorWindow(kDetailEditor);
}

void frmCommChInfo::tellMainWindow(bool showChannelEdit) {
    if (EditorHost* host = HostOf(this))
        host->ShowCHInfo(showChannelEdit);
}

void frmCommChInfo::activationChanged(bool active) {
    if (active == active_)
        return;
    active_ = active;
    if (active) {
        tellMainWindow(true);
        if (!activatedOnce_) {
            activatedOnce_ = true;
            cellEntered();
        }
        return;
    }
    SaveShowGridData(true);
    tellMainWindow(false);
}

// Activation is the document area's: the grid may already be the active child by the time
// it is first shown.
void frmCommChInfo::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    QMdiArea* area = frame ? frame->mdiArea() : nullptr;
    if (!area) {
        activationChanged(true);
        return;
    }
    if (!areaConnection_)
        areaConnection_ =
            connect(area, &QMdiArea::subWindowActivated, this,
                    [this, frame](QMdiSubWindow* now) { activationChanged(now == frame); });
    activationChanged(area->activeSubWindow() == frame);
}

void frmCommChInfo::closeEvent(QCloseEvent* event) {
    CommitPendingEdit();
    event->accept();
}

} // namespace orvik
