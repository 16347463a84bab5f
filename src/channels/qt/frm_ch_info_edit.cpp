/*
 * Edits one channel position of the current group in a form. It has a position list, RX and TX
 * frequency boxes, a column of lists (two of them editable tone lists) and three check boxes. The
 * window follows the shared document: each announcement of ctx_.history runs followDocument, which
 * matches Combo1 to ctx_.chan.CurrentRow and refills every control through showChannel with
 * signals blocked. Changes go through edit to EditChannelCell, and the document's announcement
 * redraws the form. List choices and check clicks are stored at once. Typed text is stored only on
 * Enter, focus loss, position change or close, and only if the user modified it. An event filter
 * on every control drives focus, Enter and leaving.
 */
#include "channels/qt/frm_ch_info_edit.h"

#include "channels/channel_cell_text.h"
#include "channels/channel_ops.h"
#include "channels/channel_scope.h"
#include "channels/channel_texts.h"
#include "channels/detail_check_boxes.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/mdi_close.h"
#include "platform/qt/table_text.h"
#include "platform/qt/text_box_filter.h"
#include "platform/qt/twips.h"
#include "platform/trap_errors.h"
#include "text/message_texts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTimer>

namespace orvik {
namespace {

// Indices into Combo2 and Label2's list rows: the two tone lists and the two hidden lists.
constexpr std::size_t kDecode = 0;
constexpr std::size_t kEncode = 1;
constexpr std::size_t kSpUnmute = 3;
constexpr std::size_t kAutodial = 8;
// The channel column each Check1 box edits, in the same order as Check1.
constexpr std::array<int, 3> kCheckColumns{kColScanAddCheck, kColReverse, kColTalkAround};
constexpr int kFrequencyLength = 9;
constexpr int kToneLength = 5;

std::string s(const QString& text) {
    return text.toStdString();
}

bool isToneList(std::size_t i) {
    return i == kDecode || i == kEncode;
}

bool isEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A check box shows 0 and 1; any other stored value shows as neither until it is clicked.
void showCheck(QCheckBox* box, int16_t value) {
    box->setTristate(value != 0 && value != 1);
    box->setCheckState(value == 0   ? Qt::Unchecked
                       : value == 1 ? Qt::Checked
                                    : Qt::PartiallyChecked);
}

} // namespace

FrmCHInfoEdit::FrmCHInfoEdit(const ChannelScope& ctx, QWidget* parent)
    : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("FrmCHInfoEdit"));
    // A failure while building is reported through the prompter and the window still opens,
    // possibly half-built.
    TrapErrors(ctx_.services.prompter, "FrmCHInfoEdit_Form_Load", [&] {
        buildControls();
        layOut();
        followDocument();
    });
    // Each later announcement of the document refreshes this window.
    followsDocument_ = ctx_.history.subscribe([this] { followDocument(); });
}

// The controls lose their focus as the window goes away: they must not store then.
FrmCHInfoEdit::~FrmCHInfoEdit() {
    for (QWidget* control : controls()) {
        control->removeEventFilter(this);
        control->disconnect(this);
    }
}

void FrmCHInfoEdit::buildControls() {
    const ChannelTexts& t = ctx_.chanTexts;
    setWindowTitle(q(ctx_.tr(t.DetailCaption)));

    // Created in the order of the keyboard's way through the window.
    Label1 = new QLabel(q(ctx_.tr(t.ChannelLabel)), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // Entries are positions 1 upward, so entry index = position - 1 (see position()).
    for (int position = 1; position <= kPositionsPerGroup; ++position)
        Combo1->addItem(QString::number(position));
    // The grid follows the chosen channel through the announcement, as this window does.
    connect(Combo1, &QComboBox::activated, this, [this] {
        ctx_.chan.CurrentRow = position();
        ctx_.history.announce();
    });

    for (std::size_t i = 0; i < Label2.size(); ++i) {
        Label2[i] = new QLabel(q(ctx_.tr(t.DetailLabels[i])), this);
        Label2[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
    }
    // A frequency box takes digits and dots up to kFrequencyLength characters and gets the shared
    // text box rules.
    const auto frequencyBox = [this](const char* name) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QLatin1String(name));
        box->setMaxLength(kFrequencyLength);
        box->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), box));
        InstallTextBoxRules(box);
        return box;
    };
    Text1 = frequencyBox("Text1");
    Text2 = frequencyBox("Text2");

    for (std::size_t i = 0; i < Combo2.size(); ++i) {
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("Combo2_%1").arg(i));
        // Only the two tone lists are editable. Their text is stored through storeTypedTone, and
        // the other lists store only picked entries.
        if (isToneList(i)) {
            box->setEditable(true);
            box->setInsertPolicy(QComboBox::NoInsert);
            box->setCompleter(nullptr); // what the user typed is what is stored
            box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            box->setMinimumContentsLength(kToneLength + 1);
            InstallTextBoxRules(box);
        }
        // A picked entry is stored at once, not when the list is left.
        connect(box, &QComboBox::activated, this,
                [this, i](int entry) { storeListChoice(i, entry); });
        Combo2[i] = box;
    }
    // Neither is sent to the radio: both stay in the record, out of sight.
    for (const std::size_t i : {kSpUnmute, kAutodial}) {
        // Label2[i + 2] is the caption of Combo2[i], because Label2 0 and 1 caption the frequency
        // boxes.
        Label2[i + 2]->setVisible(false);
        Combo2[i]->setVisible(false);
    }

    for (std::size_t i = 0; i < Check1.size(); ++i) {
        Check1[i] = new QCheckBox(q(ctx_.tr(t.DetailChecks[i])), this);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        connect(Check1[i], &QCheckBox::clicked, this, [this, i] { storeCheckBox(i); });
    }

    const auto buttons = AddCloseHelpButtons(this, ctx_.lang, ctx_.msg, CommandClose, CommandHelp,
                                             [this] { CommandClose_Click(); });
    buttonRow_ = buttons.row;
    CommandClose->setAutoDefault(true); // Enter on it closes, as everywhere else it moves on

    for (QWidget* control : controls())
        control->installEventFilter(this);
}

// What the window watches for focus, Enter and typed text; Close takes Enter itself.
std::vector<QWidget*> FrmCHInfoEdit::controls() const {
    std::vector<QWidget*> all{Combo1, Text1, Text2};
    all.insert(all.end(), Combo2.begin(), Combo2.end());
    all.insert(all.end(), Check1.begin(), Check1.end());
    std::erase(all, nullptr); // a window whose loading failed half-way
    return all;
}

void FrmCHInfoEdit::layOut() {
    // Every box as wide as the widest entry any list of the window can offer; a tone name
    // is never wider than "12.5K(Narrow)".
    ChannelRecord withTone;
    // A second sample record with an RX tone set also contributes the widths of lists whose
    // entries depend on a tone being set.
    withTone.RxTone.set("0100");
    int widest = 0;
    for (const int column : kDetailListColumns) {
        if (column == kColRxTone || column == kColTxTone)
            continue;
        for (const ChannelRecord& rec : {ChannelRecord{}, withTone})
            for (const std::string& entry : ChannelChoiceList(ctx_, column, rec))
                widest = std::max(widest, fontMetrics().horizontalAdvance(q(entry)));
    }
    // sizeFromContents adds the style's frame and arrow to the text width, giving the width of a
    // combo that fits the widest entry.
    QStyleOptionComboBox option;
    option.initFrom(Combo2[kDecode]);
    const int boxWidth =
        style()
            ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, fontMetrics().height()),
                               Combo2[kDecode])
            .width();

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(TwipsToPixels(100, this));
    const auto addRow = [&](int row, QLabel* label, QWidget* control) {
        label->setBuddy(control);
        control->setMinimumWidth(boxWidth);
        fields->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        fields->addWidget(control, row, 1);
    };
    addRow(0, Label1, Combo1);
    addRow(1, Label2[0], Text1);
    addRow(2, Label2[1], Text2);
    // List rows start at grid row 3, after the position and the two frequency rows.
    for (std::size_t i = 0; i < Combo2.size(); ++i)
        addRow(static_cast<int>(i) + 3, Label2[i + 2], Combo2[i]);
    // Column 2 stays empty as a gap. The check boxes sit in column 3, rows 1 to 3, beside the
    // frequency boxes and the first list.
    fields->setColumnMinimumWidth(2, TwipsToPixels(300, this));
    for (std::size_t i = 0; i < Check1.size(); ++i)
        fields->addWidget(Check1[i], static_cast<int>(i) + 1, 3);
    // The stretching last column keeps the fields packed to the left.
    fields->setColumnStretch(4, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addSpacing(layout->spacing());
    layout->addLayout(buttonRow_);
}

int FrmCHInfoEdit::position() const {
    return Combo1->currentIndex() + 1;
}

// Shows the channel windows' current row, whoever moved it.
void FrmCHInfoEdit::followDocument() {
    TrapErrors(ctx_.services.prompter, "FrmCHInfoEdit_SetGridEditData", [&] {
        // A row outside the group is clamped: 0 or less shows position 1.
        const int row = std::clamp(ctx_.chan.CurrentRow, 1, kPositionsPerGroup);
        if (row != position()) {
            // Text still being typed belongs to the channel shown so far; storing it names
            // that channel the current one, which it no longer is.
            CommitPendingEdit();
            // The clamped row is written back, so the document and this window agree on the
            // position.
            ctx_.chan.CurrentRow = row;
            const QSignalBlocker blocker(Combo1);
            Combo1->setCurrentIndex(row - 1);
        }
        showChannel();
    });
}

// Fills every control from the record with its signals blocked: showing stores nothing.
void FrmCHInfoEdit::showChannel() {
    // Forgetting the prefill on a position change keeps an RX entry on one channel from filling TX
    // on another.
    if (shownPosition_ != position())
        prefill_.Forget();
    shownPosition_ = position();
    // A position with no channel record shows as empty.
    const ChannelRecord* rec =
        FindChannel(ctx_, ChannelNumberOf(ctx_.chan.CurrentGroup, position()));
    if (!rec) {
        showEmptyPosition();
        return;
    }
    {
        const QSignalBlocker b1(Text1), b2(Text2);
        Text1->setText(q(ChannelCellText(ctx_, kColRxFrequency, *rec)));
        Text2->setText(q(ChannelCellText(ctx_, kColTxFrequency, *rec)));
        Text2->setEnabled(true);
    }
    for (std::size_t i = 0; i < Combo2.size(); ++i)
        showList(i, DetailListChoice(ctx_, kDetailListColumns[i], *rec));
    const bool hasTx = HasTxFrequency(*rec);
    // Reverse counts only for a channel with a TX frequency; without one it shows unticked and its
    // box is disabled.
    const int16_t values[] = {rec->ScanAdd, hasTx ? rec->Reverse : int16_t(0), rec->TalkAround};
    for (std::size_t i = 0; i < Check1.size(); ++i) {
        const QSignalBlocker blocker(Check1[i]);
        showCheck(Check1[i], values[i]);
        Check1[i]->setEnabled(i != 1 || hasTx);
    }
}

// Only the RX box is of use on an empty position: typing a frequency creates the channel.
void FrmCHInfoEdit::showEmptyPosition() {
    {
        const QSignalBlocker b1(Text1), b2(Text2);
        Text1->clear();
        Text2->clear();
        Text2->setEnabled(false);
    }
    for (std::size_t i = 0; i < Combo2.size(); ++i)
        showList(i, {});
    for (QCheckBox* box : Check1) {
        const QSignalBlocker blocker(box);
        showCheck(box, 0);
        box->setEnabled(false);
    }
}

// The entries are rebuilt only when they differ from those shown last time.
void FrmCHInfoEdit::showList(std::size_t i, DetailChoice choice) {
    QComboBox* box = Combo2[i];
    const QSignalBlocker blocker(box);
    if (choice.entries != shown_[i].entries) {
        box->clear();
        QStringList entries;
        entries.reserve(static_cast<qsizetype>(choice.entries.size()));
        for (const std::string& entry : choice.entries)
            entries.append(q(entry));
        box->addItems(entries);
    }
    // An index of -1 picks no entry. An editable list then shows the record's own text, and a
    // fixed list shows it as placeholder text.
    box->setCurrentIndex(choice.index);
    if (box->isEditable())
        box->setEditText(
            q(choice.index >= 0 ? choice.entries[std::size_t(choice.index)] : choice.ownText));
    else
        box->setPlaceholderText(q(choice.ownText));
    // An empty list (as on an empty position) is disabled.
    box->setEnabled(!choice.entries.empty());
    // The shown choice is kept for the next comparison and for mapping a picked entry back in
    // storeListChoice.
    shown_[i] = std::move(choice);
}

void FrmCHInfoEdit::edit(const char* routine, int column, const std::string& value) {
    TrapErrors(ctx_.services.prompter, routine, [&] {
        // CurrentRow is set before storing, so the announcement that follows keeps this position
        // shown.
        ctx_.chan.CurrentRow = position();
        EditChannelCell(ctx_, ctx_.chan.CurrentGroup, position(), column, value);
    });
}

// Only what the user typed is stored: stepping through a box stores nothing, so a stored
// frequency outside the band is not clamped merely by being looked at.
void FrmCHInfoEdit::storeFrequency(QLineEdit* box) {
    // setText clears the modified flag, so only the user's typing since the box was last filled
    // counts. The flag is cleared before storing, so a second leave stores nothing.
    if (!box->isModified())
        return;
    box->setModified(false);
    const bool rx = box == Text1;
    const std::string value = s(box->text());
    edit(rx ? "FrmCHInfoEdit_Text1_Validate" : "FrmCHInfoEdit_Text2_Validate",
         rx ? kColRxFrequency : kColTxFrequency, value);
    // Recording a non-empty RX entry lets a later focus on an empty TX box copy it in (see
    // controlFocused).
    if (rx && !value.empty())
        prefill_.RxEntered(position());
}

void FrmCHInfoEdit::storeTypedTone(std::size_t i) {
    QLineEdit* line = Combo2[i]->lineEdit();
    // A disabled tone list stores nothing, even if its text was changed.
    if (!line->isModified() || !Combo2[i]->isEnabled())
        return;
    line->setModified(false);
    // Only the first kToneLength characters are stored.
    edit("FrmCHInfoEdit_Combo2_Validate", kDetailListColumns[i], s(line->text().left(kToneLength)));
}

void FrmCHInfoEdit::storeListChoice(std::size_t i, int entry) {
    // An empty value means the entry maps to nothing to store.
    const std::string value = DetailListValue(kDetailListColumns[i], shown_[i], entry);
    if (value.empty())
        return;
    edit("FrmCHInfoEdit_Combo2_Click", kDetailListColumns[i], value);
}

void FrmCHInfoEdit::storeCheckBox(std::size_t i) {
    // A partly checked box counts as unchecked. Every field edit CheckBoxEdits returns is stored
    // in turn.
    const bool checked = Check1[i]->checkState() == Qt::Checked;
    for (const DetailFieldEdit& e : CheckBoxEdits(kCheckColumns[i], checked))
        edit("FrmCHInfoEdit_Check1_Click", e.columnId, std::to_string(e.value));
}

void FrmCHInfoEdit::CommitPendingEdit() {
    storeFrequency(Text1);
    storeFrequency(Text2);
    storeTypedTone(kDecode);
    storeTypedTone(kEncode);
}

void FrmCHInfoEdit::storeTypedText(QWidget* control) {
    if (control == Text1 || control == Text2)
        storeFrequency(static_cast<QLineEdit*>(control));
    for (std::size_t i : {kDecode, kEncode})
        if (control == Combo2[i])
            storeTypedTone(i);
}

void FrmCHInfoEdit::controlFocused(QWidget* control) {
    // On focusing an empty, enabled TX box right after RX was entered, RX's text is copied in.
    if (control == Text2 &&
        prefill_.TakeOnTxFocus(position(), Text2->text().isEmpty() && Text2->isEnabled())) {
        Text2->setText(Text1->text());
        Text2->setModified(true); // a new TX frequency, stored when the box is left
    } else if (control != Text1) {
        prefill_.Forget();
    }
    if (control == Text1 || control == Text2) {
        auto* box = static_cast<QLineEdit*>(control);
        // Selecting is deferred until the focus event has been handled, so a mouse press that gave
        // focus does not undo the selection.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
}

// Enter stores what was typed and moves on; on a list or a check box it only moves on.
void FrmCHInfoEdit::enterPressed(QWidget* control) {
    storeTypedText(control);
    FocusNextControl(control);
}

// Only Enter is consumed (true); focus events and other keys still reach the control.
bool FrmCHInfoEdit::eventFilter(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        controlFocused(control);
        break;
    case QEvent::FocusOut:
        storeTypedText(control);
        break;
    case QEvent::KeyPress:
        if (isEnter(event)) {
            enterPressed(control);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void FrmCHInfoEdit::closeEvent(QCloseEvent* event) {
    // Text still being typed is stored before the window closes.
    CommitPendingEdit();
    event->accept();
}

void FrmCHInfoEdit::CommandClose_Click() {
    CloseEditorFrame(this);
}

} // namespace orvik
