/*
 * Edits the DTMF settings of the working document on three tabs (encode, decode and autodial
 * memories), plus a hidden row of controls filled once from the document. ShowDtmfData fills every
 * visible control without raising user signals; it runs in the constructor and again on each
 * history change, and user signals then write straight into ctx_.doc.working.Dtmf. The self id is
 * checked and stored when its box is left. Autodial memories are edited in Text4, a box laid over
 * a grid cell, which stores its row when the edit ends. eventFilter routes grid keys, focus
 * changes and arrow keys between these paths, and closeEvent commits whatever is still open.
 */
#include "editors/qt/frm_dtmf.h"

#include "editors/dtmf_values.h"
#include "editors/editor_scope.h"
#include "editors/list_values.h"
#include "editors/qt/record_text.h"
#include "editors/scan_dtmf_texts.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/mdi_close.h"
#include "platform/qt/table_text.h"
#include "platform/qt/text_box_filter.h"
#include "platform/qt/twips.h"
#include "platform/trap_errors.h"
#include "text/message_texts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

namespace orvik {
namespace {

// Space between a label and its control, and the amount cut from the width of the memory edit box,
// both in twips and converted per widget.
constexpr int kLabelGapTwips = 50;
constexpr int kEditBoxInsetTwips = 50;

// The digit strings behind Text1, in box order.
constexpr FixedText<16> DtmfSettings::*kDtmfTexts[FrmDTMF::kDtmfBoxes] = {
    &DtmfSettings::BeginOfTxDtmf, &DtmfSettings::EndOfTxDtmf, &DtmfSettings::StunCode,
    &DtmfSettings::KillCode};

// Maps a Combo1 index to its field. Every index not listed, kDecodingResponse included, returns
// DecodingResponse.
int16_t& ListField(DtmfSettings& d, std::size_t list) {
    switch (list) {
    case FrmDTMF::kDtmfSpeed:
        return d.DtmfSpeed;
    case FrmDTMF::kFirstDigitDelay:
        return d.FirstDigitDelay;
    case FrmDTMF::kDCodeAssignment:
        return d.DCodeAssignment;
    case FrmDTMF::kStarHashTone:
        return d.StarHashTone;
    case FrmDTMF::kFirstDigitTime:
        return d.FirstDigitTime;
    case FrmDTMF::kGroupCode:
        return d.GroupCode;
    case FrmDTMF::kAutoResetTimer:
        return d.AutoResetTimer;
    default:
        return d.DecodingResponse;
    }
}

// Whatever reached the box, typed, pasted or composed, is cut down to what `keep` allows;
// the cursor stays after the same kept characters.
void KeepOnly(QLineEdit* box, std::string (*keep)(std::string_view)) {
    const std::string text = ToRecordText(box->text());
    const std::string kept = keep(text);
    // When the filter leaves the text whole, the box is not rewritten and its cursor is untouched.
    if (kept == text)
        return;
    // The new cursor is the filtered length of the text left of the old cursor: if the filter
    // drops one character before the cursor, the cursor moves back one.
    const auto cursor = keep(ToRecordText(box->text().left(box->cursorPosition()))).size();
    box->setText(FromRecordText(kept));
    box->setCursorPosition(static_cast<int>(cursor));
}

// A focus change inside the main window, not the whole window losing the focus to another
// application or to a message box.
bool LeftForAnotherControl(const QEvent* event) {
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// True for focus that came from a mouse click, Tab, Shift+Tab or a shortcut. Focus set by code
// reads as false.
bool ByUser(const QEvent* event) {
    switch (static_cast<const QFocusEvent*>(event)->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}

QString SelfIdShown(const DtmfSettings& d) {
    // Trimmed, so padding in the stored field does not count as a change when compared with Text2.
    return FromRecordText(d.SelfId.value()).trimmed();
}

std::vector<std::string> TextsOf(const EditorScope& ctx, const auto& tables) {
    std::vector<std::string> out;
    for (const TextTable& t : tables)
        out.push_back(ctx.tr(t));
    return out;
}

} // namespace

FrmDTMF::FrmDTMF(const EditorScope& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName("FrmDTMF");
    const DtmfTexts& t = ctx.dtmf;
    setWindowTitle(q(ctx.tr(t.Caption)));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    SSTab1->addTab(BuildEncodeTab(), q(ctx.tr(t.EncodeTab)));
    SSTab1->addTab(BuildDecodeTab(), q(ctx.tr(t.DecodeTab)));
    SSTab1->addTab(BuildAutodialTab(), q(ctx.tr(t.AutodialTab)));

    const auto buttons = AddCloseHelpButtons(this, ctx.lang, ctx.msg, CommandClose, CommandHelp,
                                             [this] { CommandClose_Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1, 1);
    layout->addWidget(BuildHiddenControls());
    layout->addLayout(buttons.row);

    // Filling also rewrites the first-digit delay and group code in the document when no entry
    // shows them (see ShowDtmfData).
    ShowDtmfData();

    // Only a user's action stores: `activated`, `clicked` and `textEdited` are not raised
    // by filling.
    for (std::size_t i = 0; i < Combo1.size(); ++i)
        connect(Combo1[i], &QComboBox::activated, this,
                [this, i](int index) { Combo1_Click(i, index); });
    // The side tone box stores 1 or 0 directly, with no further check.
    connect(Check1, &QCheckBox::clicked, this,
            [this](bool on) { ctx_.doc.working.Dtmf.DtmfSideTone = on ? 1 : 0; });
    for (std::size_t i = 0; i < Text1.size(); ++i)
        connect(Text1[i], &QLineEdit::textEdited, this, [this, i] { Text1_Change(i); });
    // The self id and memory boxes are only filtered per key; they store when left, not as they
    // are typed in.
    connect(Text2, &QLineEdit::textEdited, this, [this] { KeepOnly(Text2, DigitsKept); });
    connect(Text4, &QLineEdit::textEdited, this, [this] { KeepOnly(Text4, DtmfKept); });
    connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { MSFlexGrid1_EnterCell(row, column); });
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, [this](int row, int column) {
        TrapErrors(ctx_.services.prompter, "FrmDTMF_MSFlexGrid1_Click", [&] {
            // A click on the digits of the row already being edited leaves the open box and its
            // text alone.
            if (column == 1 && editRow_ != row)
                OpenGridEdit(row);
        });
    });
    Combo1[kDtmfSpeed]->setFocus();
    // Each change of the document's history refills the window from the working document.
    followsDocument_ = ctx_.history.subscribe([this] { ShowDtmfData(); });
}

// Fields typed into must not be stored from a focus change while the window goes away.
FrmDTMF::~FrmDTMF() {
    for (QObject* box : {static_cast<QObject*>(Text2), static_cast<QObject*>(Text4),
                         static_cast<QObject*>(MSFlexGrid1)})
        box->removeEventFilter(this);
    for (QLineEdit* box : Text1)
        box->removeEventFilter(this);
}

namespace {

QGridLayout* FieldGrid(QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(TwipsToPixels(kLabelGapTwips, page));
    grid->setColumnStretch(1, 1);
    return grid;
}

// Each call adds a new row. The buddy lets the label's shortcut move focus to the control.
void AddField(QGridLayout* grid, QLabel* label, QWidget* control) {
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(control, row, 1);
    label->setBuddy(control);
}

} // namespace

QWidget* FrmDTMF::BuildEncodeTab() {
    const DtmfTexts& t = ctx_.dtmf;
    auto* page = new QWidget;
    auto* grid = FieldGrid(page);
    const std::pair<std::size_t, const TextTable*> lists[] = {
        {kDtmfSpeed, &t.DtmfSpeed},
        {kFirstDigitDelay, &t.FirstDigitDelay},
        {kDCodeAssignment, &t.DCodeAssignment},
        {kStarHashTone, &t.StarHashTone},
        {kFirstDigitTime, &t.FirstDigitTime}};
    for (const auto& [i, caption] : lists)
        AddListField(grid, page, i, *caption);
    Check1 = new QCheckBox(q(ctx_.tr(t.DtmfSideTone)), page);
    Check1->setObjectName("Check1");
    grid->addWidget(Check1, grid->rowCount(), 1);
    const TextTable* boxes[] = {&t.BeginOfTx, &t.EndOfTx};
    // Text1 boxes 0 and 1 are made here, but their names, length limit and filters are set by
    // BuildDecodeTab's loop over all four, so this tab must be built first.
    for (std::size_t i = 0; i < 2; ++i) {
        Label2[i] = new QLabel(q(ctx_.tr(*boxes[i])), page);
        Label2[i]->setObjectName(QString("Label2_%1").arg(i));
        Text1[i] = new QLineEdit(page);
        AddField(grid, Label2[i], Text1[i]);
    }
    grid->setRowStretch(grid->rowCount(), 1);
    return page;
}

void FrmDTMF::AddListField(QGridLayout* grid, QWidget* page, std::size_t list,
                           const TextTable& caption) {
    Label1[list] = new QLabel(q(ctx_.tr(caption)), page);
    Label1[list]->setObjectName(QString("Label1_%1").arg(list));
    Combo1[list] = new QComboBox(page);
    Combo1[list]->setObjectName(QString("Combo1_%1").arg(list));
    InstallEnterMovesFocus(Combo1[list]);
    AddField(grid, Label1[list], Combo1[list]);
}

QWidget* FrmDTMF::BuildDecodeTab() {
    const DtmfTexts& t = ctx_.dtmf;
    auto* page = new QWidget;
    auto* grid = FieldGrid(page);
    Label3 = new QLabel(q(ctx_.tr(t.SelfId)), page);
    Label3->setObjectName("Label3");
    Text2 = new QLineEdit(page);
    Text2->setObjectName("Text2");
    Text2->setMaxLength(kSelfIdDigits);
    InstallTextBoxRules(Text2);
    Text2->installEventFilter(this);
    AddField(grid, Label3, Text2);
    const std::pair<std::size_t, const TextTable*> lists[] = {
        {kGroupCode, &t.GroupCode},
        {kAutoResetTimer, &t.AutoResetTimer},
        {kDecodingResponse, &t.DecodingResponse}};
    for (const auto& [i, caption] : lists)
        AddListField(grid, page, i, *caption);
    const TextTable* boxes[] = {&t.Stun, &t.Kill};
    for (std::size_t i = 2; i < kDtmfBoxes; ++i) {
        Label2[i] = new QLabel(q(ctx_.tr(*boxes[i - 2])), page);
        Label2[i]->setObjectName(QString("Label2_%1").arg(i));
        Text1[i] = new QLineEdit(page);
        AddField(grid, Label2[i], Text1[i]);
    }
    for (std::size_t i = 0; i < kDtmfBoxes; ++i) {
        Text1[i]->setObjectName(QString("Text1_%1").arg(i));
        Text1[i]->setMaxLength(kDtmfDigits);
        // Room for a full code without scrolling.
        const QFontMetrics metrics(Text1[i]->font());
        // Width of kDtmfDigits + 1 '#' signs plus one line height.
        Text1[i]->setMinimumWidth(metrics.horizontalAdvance(QString(kDtmfDigits + 1, '#')) +
                                  metrics.height());
        InstallTextBoxRules(Text1[i]);
        Text1[i]->installEventFilter(this);
    }
    grid->setRowStretch(grid->rowCount(), 1);
    return page;
}

QWidget* FrmDTMF::BuildAutodialTab() {
    const DtmfTexts& t = ctx_.dtmf;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    MSFlexGrid1 = new QTableWidget(kMaxDtmfMemories, 2, page);
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    MSFlexGrid1->setHorizontalHeaderLabels(
        {q(ctx_.tr(t.MemoryNumberHeader)), q(ctx_.tr(t.MemoryDigitsHeader))});
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    MSFlexGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    for (int column = 0; column < 2; ++column) {
        MSFlexGrid1->horizontalHeaderItem(column)->setBackground(QColor(0, 0, 155));
        MSFlexGrid1->horizontalHeaderItem(column)->setForeground(Qt::white);
    }
    // No built-in editing or selection: digits change only through Text4, and Tab leaves the grid
    // instead of walking its cells.
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    MSFlexGrid1->setTabKeyNavigation(false);
    MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < kMaxDtmfMemories; ++row) {
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setFlags(Qt::NoItemFlags); // the keyboard moves over the digits only
        number->setTextAlignment(Qt::AlignCenter);
        number->setBackground(QColor(0, 0, 255));
        number->setForeground(Qt::white);
        MSFlexGrid1->setItem(row, 0, number);
        auto* digits = new QTableWidgetItem;
        digits->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        digits->setTextAlignment(Qt::AlignCenter);
        MSFlexGrid1->setItem(row, 1, digits);
    }
    // Every row in sight, so that the edit box never sits over a scrolled cell.
    MSFlexGrid1->resizeRowsToContents();
    MSFlexGrid1->setMinimumHeight(MSFlexGrid1->horizontalHeader()->sizeHint().height() +
                                  kMaxDtmfMemories * MSFlexGrid1->rowHeight(0) +
                                  2 * MSFlexGrid1->frameWidth());
    MSFlexGrid1->installEventFilter(this);

    // A child of the viewport, so the cell rectangles from visualItemRect place it directly.
    Text4 = new QLineEdit(MSFlexGrid1->viewport());
    Text4->setObjectName("Text4");
    Text4->setMaxLength(kDtmfDigits);
    Text4->setAlignment(Qt::AlignCenter);
    Text4->hide();
    InstallTextBoxRules(Text4);
    Text4->installEventFilter(this);
    layout->addWidget(MSFlexGrid1);
    return page;
}

QWidget* FrmDTMF::BuildHiddenControls() {
    const DtmfTexts& t = ctx_.dtmf;
    auto* hidden = new QWidget(this);
    auto* row = new QHBoxLayout(hidden);
    const char* names[] = {"Combo3_0", "Combo3_1", "Combo3_2"};
    for (std::size_t i = 0; i < Combo3.size(); ++i) {
        Combo3[i] = new QComboBox(hidden);
        Combo3[i]->setObjectName(names[i]);
        row->addWidget(Combo3[i]);
    }
    Check2 = new QCheckBox(hidden);
    Check2->setObjectName("Check2");
    Text3 = new QLineEdit(hidden);
    Text3->setObjectName("Text3");
    Text3->setMaxLength(kSelfIdDigits);
    row->addWidget(Check2);
    row->addWidget(Text3);
    const DtmfSettings& d = ctx_.doc.working.Dtmf;
    // A stored value outside the list shows no selection rather than a wrong entry.
    const auto shown = [](int value, std::size_t count) {
        return value >= 0 && value < static_cast<int>(count) ? value : -1;
    };
    FillQuietly(Combo3[0], TextsOf(ctx_, t.CallAlerts), shown(d.CallAlert, t.CallAlerts.size()));
    FillQuietly(Combo3[1], TextsOf(ctx_, t.StunTypes), shown(d.StunType, t.StunTypes.size()));
    FillQuietly(Combo3[2], TextsOf(ctx_, t.PttIds), shown(d.DtmfPttId, t.PttIds.size()));
    Check2->setChecked(d.ClearToTranspond != 0);
    Text3->setText(FromRecordText(d.AltStunCode.value()));
    // These controls are filled only here: ShowDtmfData does not refill them, and none of their
    // signals is connected.
    hidden->hide();
    return hidden;
}

void FrmDTMF::ShowDtmfData() {
    const DtmfTexts& t = ctx_.dtmf;
    DtmfSettings& d = ctx_.doc.working.Dtmf;
    const std::string& off = ctx_.tr(t.Off);
    const auto atIndex = [&](std::size_t list, const std::vector<std::string>& entries) {
        FillQuietly(Combo1[list], entries,
                    ListIndexShown(ListField(d, list), static_cast<int>(entries.size())));
    };
    atIndex(kDtmfSpeed, DtmfSpeedEntries());
    atIndex(kDCodeAssignment, DCodeAssignmentEntries(ctx_.tr(t.DCode), ctx_.tr(t.Seconds)));
    atIndex(kStarHashTone, DigitToneEntries(off));
    atIndex(kFirstDigitTime, DigitToneEntries(off));
    atIndex(kAutoResetTimer, AutoResetTimerEntries(off));
    atIndex(kDecodingResponse, TextsOf(ctx_, t.DecodingResponses));

    // A delay or a group code that no entry shows is shown, and stored, as Off.
    const int delay = FirstDigitDelayIndexShown(d.FirstDigitDelay);
    FillQuietly(Combo1[kFirstDigitDelay], FirstDigitDelayEntries(off), delay);
    // This write-back happens on every fill, refills after a history change included.
    d.FirstDigitDelay = static_cast<int16_t>(FirstDigitDelayOfIndex(delay));
    const int group = GroupCodeIndexShown(d.GroupCode);
    FillQuietly(Combo1[kGroupCode], GroupCodeEntries(off), group);
    d.GroupCode = static_cast<int16_t>(GroupCodeOfIndex(group));

    Check1->setChecked(d.DtmfSideTone != 0);
    for (std::size_t i = 0; i < Text1.size(); ++i)
        Text1[i]->setText(FromRecordText(DtmfShown((d.*kDtmfTexts[i]).value())));
    Text2->setText(SelfIdShown(d));

    const auto cells = DtmfMemoryCells(ctx_.doc.working);
    for (int row = 0; row < kMaxDtmfMemories; ++row)
        MSFlexGrid1->item(row, 1)->setText(FromRecordText(cells[std::size_t(row)]));
    // Blocked so that moving to the first memory does not raise currentCellChanged and open the
    // edit box.
    const QSignalBlocker quiet(MSFlexGrid1);
    MSFlexGrid1->setCurrentCell(0, 1);
}

void FrmDTMF::Combo1_Click(std::size_t list, int index) {
    TrapErrors(ctx_.services.prompter, "FrmDTMF_Combo1_Click", [&] {
        // -1 means no entry is chosen, so nothing is stored.
        if (index < 0)
            return;
        // Lists other than the delay and the group code store the entry's index as the value.
        int value = index;
        if (list == kFirstDigitDelay)
            value = FirstDigitDelayOfIndex(index);
        else if (list == kGroupCode)
            value = GroupCodeOfIndex(index);
        ListField(ctx_.doc.working.Dtmf, list) = static_cast<int16_t>(value);
    });
}

void FrmDTMF::Text1_Change(std::size_t box) {
    TrapErrors(ctx_.services.prompter, "FrmDTMF_Text1_Change", [&] {
        // The filter runs first, so what is stored is always the box text after filtering.
        KeepOnly(Text1[box], DtmfKept);
        StorePadded(ctx_.doc.working.Dtmf.*kDtmfTexts[box],
                    DtmfStored(ToRecordText(Text1[box]->text())));
    });
}

void FrmDTMF::Text2_LostFocus() {
    // Stops a nested call while the error message is up and the focus moves.
    if (leavingSelfId_)
        return;
    leavingSelfId_ = true;
    TrapErrors(ctx_.services.prompter, "FrmDTMF_Text2_LostFocus", [&] {
        DtmfSettings& d = ctx_.doc.working.Dtmf;
        if (!SelfIdValid(ToRecordText(Text2->text()))) {
            ctx_.say(ctx_.msg.InvalidData, Icon::Error);
            // The replacement then goes through the same compare-and-store as a typed id.
            Text2->setText(kSelfIdReplacement);
        }
        // Only a changed id is stored, compared against the trimmed stored text.
        if (Text2->text() != SelfIdShown(d))
            StorePadded(d.SelfId, ToRecordText(Text2->text()));
    });
    leavingSelfId_ = false;
}

void FrmDTMF::MSFlexGrid1_EnterCell(int row, int column) {
    TrapErrors(ctx_.services.prompter, "FrmDTMF_MSFlexGrid1_EnterCell", [&] {
        CommitGridEdit();
        // Only the digits column opens an edit; the number cells carry no item flags.
        if (column == 1 && row >= 0)
            OpenGridEdit(row);
    });
}

void FrmDTMF::OpenGridEdit(int row) {
    // A pending edit on another row is stored before editRow_ is replaced.
    CommitGridEdit();
    editRow_ = row;
    editStart_ = MSFlexGrid1->item(row, 1)->text();
    QRect cell = MSFlexGrid1->visualItemRect(MSFlexGrid1->item(row, 1));
    // The box is made narrower than the cell by kEditBoxInsetTwips.
    cell.setWidth(cell.width() - TwipsToPixels(kEditBoxInsetTwips, this));
    Text4->setGeometry(cell);
    Text4->setText(editStart_);
    Text4->show();
    Text4->setFocus(Qt::OtherFocusReason);
    Text4->selectAll();
}

// The edit goes to the row it was opened on, whichever cell the user moves to.
void FrmDTMF::CommitGridEdit() {
    if (editRow_ < 0)
        return;
    const int row = editRow_;
    // editRow_ is cleared before the focus moves or the box hides, so the FocusOut this causes
    // re-enters here and returns at once.
    editRow_ = -1;
    const QString text = Text4->text();
    // Focus goes to the grid before the box is hidden, so hiding a focused box does not push the
    // focus elsewhere in the window.
    if (Text4->hasFocus())
        MSFlexGrid1->setFocus(Qt::OtherFocusReason);
    Text4->hide();
    if (text == editStart_)
        return;
    // Rows are stored 1-based, and an unchanged text stores nothing.
    StoreDtmfMemory(ctx_.doc.working, row + 1, ToRecordText(text));
    MSFlexGrid1->item(row, 1)->setText(text);
}

void FrmDTMF::MoveGridRow(int step) {
    // Clamped to the memory rows, so Up in row 0 stays on row 0. setCurrentCell then goes through
    // MSFlexGrid1_EnterCell, which stores this row and opens the next.
    const int row = std::clamp(editRow_ + step, 0, kMaxDtmfMemories - 1);
    MSFlexGrid1->setCurrentCell(row, 1);
}

void FrmDTMF::CommitPendingEdit() {
    TrapErrors(ctx_.services.prompter, "FrmDTMF_CommitPendingEdit", [&] {
        // Only a self id that differs from the document is checked and stored here.
        if (Text2->text() != SelfIdShown(ctx_.doc.working.Dtmf))
            Text2_LostFocus();
        CommitGridEdit();
    });
}

bool FrmDTMF::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (watched == MSFlexGrid1) {
        if (type != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Typing a DTMF character opens an edit; F2 opens one with no character added.
        const std::string typed = DtmfKept(ToRecordText(key->text()));
        const int row = MSFlexGrid1->currentRow();
        if (row < 0 || (key->key() != Qt::Key_F2 && typed.empty()))
            return false;
        OpenGridEdit(row);
        if (!typed.empty())
            Text4->setText(editStart_ + FromRecordText(typed));
        return true;
    }
    // Text2 remembers how it got the focus, so that focus given by code, such as a tab page coming
    // up, is not checked on the way out unless its text changed.
    if (watched == Text2 && type == QEvent::FocusIn)
        selfIdEnteredByUser_ = ByUser(event);
    if (watched == Text2 && (type == QEvent::MouseButtonPress || type == QEvent::KeyPress))
        selfIdEnteredByUser_ = true;
    // Selecting is queued until the focus event has been handled. Text4 is left out because
    // OpenGridEdit selects its text itself.
    if (type == QEvent::FocusIn && watched != Text4) {
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && !box->text().isEmpty())
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        return false;
    }
    if (type == QEvent::FocusOut && LeftForAnotherControl(event)) {
        // A tab page that comes up moves the focus in by itself; only a user's visit or
        // an edit is checked on the way out.
        if (watched == Text2 &&
            (selfIdEnteredByUser_ || Text2->text() != SelfIdShown(ctx_.doc.working.Dtmf)))
            Text2_LostFocus();
        else if (watched == Text4)
            CommitGridEdit();
        return false;
    }
    if (watched == Text4 && type == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Up || k == Qt::Key_Down) {
            // Up and Down move the edit to the neighbouring memory row, and the key is consumed.
            MoveGridRow(k == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return false;
}

void FrmDTMF::closeEvent(QCloseEvent* event) {
    // Stores a changed self id or an open memory edit before the window closes.
    CommitPendingEdit();
    QWidget::closeEvent(event);
}

void FrmDTMF::CommandClose_Click() {
    CloseEditorFrame(this);
}

} // namespace orvik
