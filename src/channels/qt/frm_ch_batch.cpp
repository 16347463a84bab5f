/*
 * Builds a modal dialog that writes chosen settings across a range of channels in one step, using
 * two stacked panels. The edit panel (Frame1) holds the values to write. The item panel (Frame2)
 * has one check box per edit item. The item choice lives in ctx_.settings.BatchEditItems: ticking
 * a box saves it with SaveBatchItems, and ShowBatchFun then shows only the edit controls of ticked
 * items. Every captioned control is stored with its message number in captions_, so
 * ChangShowByLanguage can caption them all again. Apply reads the controls into a BatchSettings,
 * passes it to ApplyBatch with a clock-seeded random source, and puts the text values of that
 * BatchSettings back into their boxes.
 */
#include "channels/qt/frm_ch_batch.h"

#include "channels/channel_scope.h"
#include "channels/channel_texts.h"
#include "channels/freq_messages.h"
#include "codeplug/freq_codec.h"
#include "codeplug/number_text.h"
#include "codeplug/tone_lists.h"
#include "platform/qt/text_box_filter.h"
#include "platform/trap_errors.h"
#include "text/language_text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <chrono>
#include <random>

namespace orvik {
namespace {

// Check boxes of the items the edit panel has controls for.
constexpr int kBoxRx = 0, kBoxTx = 1, kBoxDecode = 2, kBoxEncode = 3, kBoxTxPower = 6,
              kBoxPttId = 8, kBoxSpacing = 9, kBoxBusy = 10, kBoxScanAdd = 14, kBoxTalkAround = 17,
              kBoxReverse = 18;

// Longest text of Text2(0..6).
constexpr int kText2Length[] = {9, 6, 8, 9, 6, 2, 2};

// Item captions are numbered from 29010 by check box index, so box 6 (transmit power) uses message
// 29016.
int itemCaption(int box) {
    return 29010 + box;
}

// Group boxes take the text as their title, and buttons and labels take it as their text. Any
// other widget kind is left unchanged.
void setCaption(QWidget* w, const QString& text) {
    if (auto* group = qobject_cast<QGroupBox*>(w))
        group->setTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
}

// Creates N radio buttons named "<name>_0" to "<name>_<N-1>" in one QButtonGroup, so choosing one
// clears the others of the same array. Their captions are set later through captioned.
template <std::size_t N>
void makeOptions(std::array<QRadioButton*, N>& options, const char* name, QWidget* parent) {
    auto* group = new QButtonGroup(parent);
    for (std::size_t i = 0; i < N; ++i) {
        options[i] = new QRadioButton(parent);
        options[i]->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
        group->addButton(options[i]);
    }
}

void enableAll(std::initializer_list<QWidget*> widgets, bool enabled) {
    for (QWidget* w : widgets)
        w->setEnabled(enabled);
}

// The layout has no parent; the caller adds it. The trailing stretch packs the widgets to the
// left.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets) {
    auto* layout = new QHBoxLayout;
    for (QWidget* w : widgets)
        layout->addWidget(w);
    layout->addStretch();
    return layout;
}

} // namespace

// Only records the control and its message number. The text itself is set by ChangShowByLanguage,
// so a control captioned after that call stays blank until it runs again.
template <class W> W* FrmCHBatch::captioned(W* control, int number) {
    captions_.emplace_back(control, number);
    return control;
}

// Frame1 is added first, so the edit panel is what the dialog opens on.
FrmCHBatch::FrmCHBatch(const BatchScope& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("FrmCHBatch"));
    setModal(true);
    panels_ = new QStackedWidget(this);
    Frame1 = buildEditPanel();
    Frame2 = buildItemPanel();
    panels_->addWidget(Frame1);
    panels_->addWidget(Frame2);

    // CommandFun is not recorded in captions_ because its text depends on which panel is showing
    // (see ChangShowByLanguage and CommandFun_Click).
    CommandFun = new QPushButton(this);
    CommandFun->setObjectName(QStringLiteral("CommandFun"));
    CommandApply = captioned(new QPushButton(this), 29007);
    CommandApply->setObjectName(QStringLiteral("CommandApply"));
    CommandClose = captioned(new QPushButton(this), 29008);
    CommandClose->setObjectName(QStringLiteral("CommandClose"));
    // With autoDefault off, none of these buttons becomes the dialog's default button, so Enter
    // does not click them.
    for (QPushButton* b : {CommandFun, CommandApply, CommandClose})
        b->setAutoDefault(false);
    connect(CommandFun, &QPushButton::clicked, this, [this] { CommandFun_Click(); });
    connect(CommandApply, &QPushButton::clicked, this, [this] { CommandApply_Click(); });
    // Close only rejects; nothing from the edit panel is read or stored.
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CommandFun);
    buttons->addStretch();
    buttons->addWidget(CommandApply);
    buttons->addWidget(CommandClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panels_, 1);
    layout->addLayout(buttons);

    // The order matters. The rules are connected first, so the option changes made by SetShowData
    // fire updateEnabled. The lists are filled before SetShowData picks entry 0 of each. Captions
    // need panels_ for CommandFun's text. ShowBatchFun comes last and hides the controls of
    // unticked items.
    connectRules();
    InitShowList();
    ChangShowByLanguage();
    SetShowData();
    ShowBatchFun();
}

// Looks up the message number in the language text of ctx_.folder for ctx_.lang.
QString FrmCHBatch::text(int number) const {
    return QString::fromStdString(LanguageText(ctx_.folder, ctx_.lang, number));
}

// --- Building -----------------------------------------------------------------------------

QWidget* FrmCHBatch::buildEditPanel() {
    // Text1 holds the channel range (up to three digits). Text2 boxes 0 to 4 take digits and dots
    // for frequencies, offset and steps. Boxes 5 and 6 take digits only for the tone intervals.
    // kText2Length gives each box's length.
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("Frame1"));
    const QRegularExpression digits(QStringLiteral("[0-9]*"));
    const QRegularExpression decimal(QStringLiteral("[0-9.]*"));
    for (std::size_t i = 0; i < Text1.size(); ++i) {
        Text1[i] = new QLineEdit(panel);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setMaxLength(3);
        Text1[i]->setValidator(new QRegularExpressionValidator(digits, Text1[i]));
        InstallTextBoxRules(Text1[i]);
    }
    for (std::size_t i = 0; i < Text2.size(); ++i) {
        Text2[i] = new QLineEdit(panel);
        Text2[i]->setObjectName(QStringLiteral("Text2_%1").arg(i));
        Text2[i]->setMaxLength(kText2Length[i]);
        Text2[i]->setValidator(new QRegularExpressionValidator(i < 5 ? decimal : digits, Text2[i]));
        InstallTextBoxRules(Text2[i]);
    }
    makeOptions(Option1, "Option1", panel);
    makeOptions(Option2, "Option2", panel);
    makeOptions(Option3, "Option3", panel);
    makeOptions(Option4, "Option4", panel);
    makeOptions(Option5, "Option5", panel);
    makeOptions(Option9, "Option9", panel);
    makeOptions(Option10, "Option10", panel);
    for (std::size_t i = 0; i < Check3.size(); ++i) {
        // Check3[2] gets its own caption; the two random boxes share message 29044.
        Check3[i] = captioned(new QCheckBox(panel), i == 2 ? 29039 : 29044);
        Check3[i]->setObjectName(QStringLiteral("Check3_%1").arg(i));
    }
    Check4 = captioned(new QCheckBox(panel), 29099);
    Check4->setObjectName(QStringLiteral("Check4"));
    // Qt's default tab order follows creation order, which is why the combos are made in this
    // sequence. Index 3 is never created and stays null.
    for (const int i : {2, 4, 5, 6, 0, 1}) {
        Combo1[static_cast<std::size_t>(i)] = new QComboBox(panel);
        Combo1[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        InstallEnterMovesFocus(Combo1[static_cast<std::size_t>(i)]);
    }
    // Only Check1 0, 3 and 4 are created; 1 and 2 stay null.
    for (const int i : {0, 3, 4}) {
        Check1[static_cast<std::size_t>(i)] = captioned(new QCheckBox(panel), 29024 + i);
        Check1[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Check1_%1").arg(i));
    }
    auto label = [&](int number) { return captioned(new QLabel(panel), number); };
    captioned(Option1[0], 29002);
    captioned(Option1[1], 29003);
    // All up/down option pairs share the same two captions.
    for (auto* options : {&Option2, &Option5, &Option9, &Option10}) {
        captioned((*options)[0], 29040);
        captioned((*options)[1], 29041);
    }
    for (std::size_t i = 0; i < Option3.size(); ++i)
        captioned(Option3[i], 29035 + static_cast<int>(i));
    captioned(Option4[0], 29042);
    captioned(Option4[1], 29043);

    auto* range = captioned(new QGroupBox(panel), 29001);
    auto* rangeLayout = new QGridLayout(range);
    rangeLayout->addWidget(Option1[0], 0, 0);
    rangeLayout->addWidget(Option1[1], 1, 0);
    rangeLayout->addLayout(row({Text1[0], label(29004), Text1[1], label(29009)}), 1, 1);
    rangeLayout->addWidget(Check4, 2, 0, 1, 2);
    // Each range box is sized to four zeros plus 12 pixels of frame.
    for (QLineEdit* box : Text1)
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);

    // Wraps an item's controls in a captioned group box. The group is registered in itemControls_
    // under the item's check box, so ShowBatchFun hides or shows the whole group at once.
    auto group = [&](int box, QLayout* content) {
        auto* g = captioned(new QGroupBox(panel), itemCaption(box));
        g->setLayout(content);
        itemControls_[box].push_back(g);
        return g;
    };
    auto* rx = new QGridLayout;
    rx->addWidget(label(29032), 0, 0);
    rx->addWidget(Text2[0], 0, 1);
    rx->addWidget(label(29033), 1, 0);
    rx->addWidget(Text2[1], 1, 1);
    rx->addLayout(row({Option2[0], Option2[1]}), 2, 0, 1, 2);
    auto* tx = new QGridLayout;
    tx->addLayout(row({Option3[0], Option3[1], Option3[2]}), 0, 0, 1, 2);
    tx->addWidget(label(29034), 1, 0);
    tx->addLayout(row({Text2[2], Option4[0], Option4[1]}), 1, 1);
    tx->addWidget(label(29032), 2, 0);
    tx->addWidget(Text2[3], 2, 1);
    tx->addWidget(label(29033), 3, 0);
    tx->addWidget(Text2[4], 3, 1);
    tx->addLayout(row({Option5[0], Option5[1]}), 4, 0, 1, 2);
    // Builds a tone block from a start combo, an interval box with its direction options, a random
    // check and an optional "same" check. Decode passes nullptr for "same", so its last row holds
    // only the random box.
    auto tone = [&](std::size_t combo, std::size_t interval, auto& options, QCheckBox* random,
                    QCheckBox* same) {
        auto* t = new QGridLayout;
        t->addWidget(Combo1[combo], 0, 0, 1, 2);
        t->addWidget(label(29038), 1, 0);
        t->addLayout(row({Text2[interval], options[0], options[1]}), 1, 1);
        t->addLayout(same ? row({random, same}) : row({random}), 2, 0, 1, 2);
        return t;
    };
    auto* fixed = new QFormLayout;
    for (const auto& [box, control] :
         std::initializer_list<std::pair<int, QWidget*>>{{kBoxTxPower, Combo1[2]},
                                                         {kBoxPttId, Combo1[4]},
                                                         {kBoxSpacing, Combo1[5]},
                                                         {kBoxBusy, Combo1[6]}}) {
        // The label and the control are both recorded under the box, so hiding an unticked item
        // hides its caption too. The assignment replaces anything stored for that box.
        QLabel* caption = label(itemCaption(box));
        fixed->addRow(caption, control);
        itemControls_[box] = {caption, control};
    }
    // These items are a single check box carrying its own caption, so only the box is recorded.
    for (const auto& [box, check] : std::initializer_list<std::pair<int, QCheckBox*>>{
             {kBoxScanAdd, Check1[0]}, {kBoxTalkAround, Check1[3]}, {kBoxReverse, Check1[4]}}) {
        fixed->addRow(check);
        itemControls_[box] = {check};
    }

    auto* left = new QVBoxLayout;
    left->addWidget(range);
    left->addWidget(group(kBoxRx, rx));
    left->addWidget(group(kBoxTx, tx));
    left->addStretch();
    auto* right = new QVBoxLayout;
    // Decode uses Combo1[0], Text2[5], Option9 and Check3[0]. Encode uses Combo1[1], Text2[6],
    // Option10, Check3[1] and Check3[2]. updateEnabled and settings() read the same pairing.
    right->addWidget(group(kBoxDecode, tone(0, 5, Option9, Check3[0], nullptr)));
    right->addWidget(group(kBoxEncode, tone(1, 6, Option10, Check3[1], Check3[2])));
    right->addLayout(fixed);
    right->addStretch();
    auto* layout = new QHBoxLayout(panel);
    layout->addLayout(left);
    layout->addLayout(right);
    return panel;
}

QWidget* FrmCHBatch::buildItemPanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("Frame2"));
    auto* grid = new QGridLayout;
    int shown = 0;
    // Every box gets a Check2 entry, so Check2 can be indexed by box anywhere. Only boxes of
    // offered items are placed, shown and connected.
    for (int box = 0; box < kBatchCheckBoxes; ++box) {
        Check2[static_cast<std::size_t>(box)] = new QCheckBox(panel);
        QCheckBox* check = Check2[static_cast<std::size_t>(box)];
        check->setObjectName(QStringLiteral("Check2_%1").arg(box));
        // Boxes 12 and 21 are captioned with their negated index. ChangShowByLanguage turns -12
        // and -21 into message 29022 followed by " 1" or " 2".
        if (box == 12 || box == 21)
            captions_.emplace_back(check, -box); // "Call 1", "Call 2"
        else
            captioned(check, itemCaption(box));
        const int item = ItemOfCheckBox(box);
        // Boxes of items the dialog does not offer are never shown, so never ticked.
        if (item < 0 || !IsItemOffered(item)) {
            check->hide();
            continue;
        }
        // Shown boxes fill two columns in order: the sixth shown box (shown = 5) goes to row 2,
        // column 1.
        grid->addWidget(check, shown / 2, shown % 2);
        ++shown;
        connect(check, &QCheckBox::clicked, this, [this, box] { Check2_Click(box); });
    }
    CommandSelAll = captioned(new QPushButton(panel), 29045);
    CommandSelAll->setObjectName(QStringLiteral("CommandSelAll"));
    CommandSelNone = captioned(new QPushButton(panel), 29046);
    CommandSelNone->setObjectName(QStringLiteral("CommandSelNone"));
    for (QPushButton* b : {CommandSelAll, CommandSelNone})
        b->setAutoDefault(false);
    connect(CommandSelAll, &QPushButton::clicked, this, [this] { selectAll(true); });
    connect(CommandSelNone, &QPushButton::clicked, this, [this] { selectAll(false); });
    auto* layout = new QVBoxLayout(panel);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(row({CommandSelAll, CommandSelNone}));
    return panel;
}

void FrmCHBatch::connectRules() {
    for (std::size_t i = 0; i < Text1.size(); ++i)
        connect(Text1[i], &QLineEdit::textEdited, this, [box = Text1[i]](const QString& t) {
            box->setText(QString::fromStdString(RangeChannelText(t.toStdString())));
        });
    // Boxes 1 and 4 are the RX and TX steps. Their text is replaced only when CapStepText changed
    // it, so typing that passes through unchanged keeps the cursor where it is.
    for (const std::size_t i : {std::size_t{1}, std::size_t{4}})
        connect(Text2[i], &QLineEdit::textEdited, this, [box = Text2[i]](const QString& t) {
            const auto capped = QString::fromStdString(CapStepText(t.toStdString()));
            if (capped != t)
                box->setText(capped);
        });
    // editingFinished comes on Return or when the box loses focus; leaveBox then puts the typed
    // text into its stored form.
    for (std::size_t i = 0; i < Text2.size(); ++i)
        connect(Text2[i], &QLineEdit::editingFinished, this, [this, i] { leaveBox(i); });
    // Any change of range mode, TX mode or the random and "same" checks re-evaluates which
    // controls can be used.
    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*>{Option1[0], Option1[1], Option3[0], Option3[1],
                                                 Option3[2], Check3[0], Check3[1], Check3[2]})
        connect(b, &QAbstractButton::toggled, this, [this] { updateEnabled(); });
    // Talk around and reverse exclude each other.
    connect(Check1[3], &QCheckBox::clicked, this, [this](bool on) {
        // clicked comes only from the user. Unticking the other box through setChecked emits no
        // clicked, so the two handlers do not call each other.
        if (on)
            Check1[4]->setChecked(false);
    });
    connect(Check1[4], &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            Check1[3]->setChecked(false);
    });
}

// --- Public operations --------------------------------------------------------------------

void FrmCHBatch::InitShowList() {
    // Both tone combos get the same list, whose first entry is the translated "None".
    const auto none = ctx_.tr(ctx_.chanTexts.None);
    QStringList tones;
    for (const auto& t : ToneChoiceList(none))
        tones.push_back(QString::fromStdString(t));
    for (const std::size_t i : {std::size_t{0}, std::size_t{1}}) {
        Combo1[i]->clear();
        Combo1[i]->addItems(tones);
    }
    // Each fixed list is built from message numbers. The entry's index, not its text, is what
    // settings() passes on.
    const std::pair<std::size_t, std::vector<int>> lists[] = {
        {2, {15044, 15046}},
        {4, {15030, 15037, 15038, 15039}},
        {5, {15042, 15040}},
        {6, {15030, 15031, 15032}},
    };
    // Clearing first keeps repeated calls from doubling the entries; the current choice is lost
    // and is set again by SetShowData.
    for (const auto& [combo, numbers] : lists) {
        Combo1[combo]->clear();
        for (const int n : numbers)
            Combo1[combo]->addItem(text(n));
    }
}

void FrmCHBatch::ChangShowByLanguage() {
    setWindowTitle(text(29000));
    // A negative number marks one of the two call boxes: -12 becomes message 29022 with " 1",
    // anything else negative with " 2".
    for (const auto& [control, number] : captions_)
        setCaption(control, number < 0
                                ? text(29022) + QStringLiteral(" %1").arg(number == -12 ? 1 : 2)
                                : text(number));
    // The button names the panel it switches to, so its text depends on the panel now showing.
    CommandFun->setText(text(panels_->currentWidget() == Frame1 ? 29005 : 29006));
}

void FrmCHBatch::ShowBatchFun() {
    const auto& items = ctx_.settings.BatchEditItems;
    for (int box = 0; box < kBatchCheckBoxes; ++box) {
        const int item = ItemOfCheckBox(box);
        // An item not offered is treated as unticked, whatever BatchEditItems holds for it.
        const bool ticked =
            item >= 0 && IsItemOffered(item) && items[static_cast<std::size_t>(item)];
        {
            // Signals are blocked so no handler reacts while the stored choice is shown.
            const QSignalBlocker block(Check2[static_cast<std::size_t>(box)]);
            Check2[static_cast<std::size_t>(box)]->setChecked(ticked);
        }
        // Boxes with no entry in itemControls_ have no control on the edit panel, so only their
        // tick changes.
        if (const auto controls = itemControls_.find(box); controls != itemControls_.end())
            for (QWidget* w : controls->second)
                w->setVisible(ticked);
    }
}

void FrmCHBatch::SetShowData() {
    // Both start frequencies begin at the model's lowest band frequency.
    const QString bandLow = QString::fromStdString(FormatFixed(ctx_.model.BandLow, 1, 5));
    Text2[0]->setText(bandLow);
    Text2[3]->setText(bandLow);
    for (const std::size_t i : {1, 4, 5, 6})
        Text2[i]->setText(QStringLiteral("0"));
    Text2[2]->setText(QStringLiteral("0.00000"));
    Text1[0]->setText(QStringLiteral("1"));
    Text1[1]->setText(QStringLiteral("16"));
    // The first option of each pair is the default: all channels, increment, and plus offset.
    for (auto* options : {&Option1, &Option2, &Option4, &Option5, &Option9, &Option10})
        (*options)[0]->setChecked(true);
    Option3[0]->setChecked(true);
    Check3[2]->setChecked(true);
    // The null check skips Combo1[3], which is never created.
    for (QComboBox* box : Combo1)
        if (box)
            box->setCurrentIndex(0);
    panels_->setCurrentWidget(Frame1);
    // Called directly because setChecked on an already-checked option emits no toggled signal, so
    // the rules would not run otherwise.
    updateEnabled();
}

// --- Rules --------------------------------------------------------------------------------

void FrmCHBatch::updateEnabled() {
    // The range boxes and Check4 apply only when the "from channel" option is chosen.
    const bool fromChannel = Option1[1]->isChecked();
    enableAll({Text1[0], Text1[1], Check4}, fromChannel);
    // The offset fields need TX mode Option3[1], and the TX start and step fields need Option3[2].
    // With Option3[0] both sets are disabled.
    const bool offset = Option3[1]->isChecked();
    const bool ownStart = Option3[2]->isChecked();
    enableAll({Text2[2], Option4[0], Option4[1]}, offset);
    enableAll({Text2[3], Text2[4], Option5[0], Option5[1]}, ownStart);
    // The fixed decode controls apply only while decode is not random.
    const bool decodeFixed = !Check3[0]->isChecked();
    enableAll({Combo1[0], Text2[5], Option9[0], Option9[1]}, decodeFixed);
    // "Same as decode" overrides encode. When it is ticked, the encode random box and all fixed
    // encode controls are disabled, whatever Check3[1] holds.
    const bool same = Check3[2]->isChecked();
    Check3[1]->setEnabled(!same);
    const bool encodeFixed = !same && !Check3[1]->isChecked();
    enableAll({Combo1[1], Text2[6], Option10[0], Option10[1]}, encodeFixed);
}

void FrmCHBatch::leaveBox(std::size_t index) {
    const std::string typed = Text2[index]->text().toStdString();
    std::string shown;
    // Boxes 0 and 3 are frequencies checked by CheckFreqValue. Boxes 1, 2 and 4 go through
    // StepData. The intervals (5 and 6) go through DefaultData with "0" as the default.
    if (index == 0 || index == 3)
        shown = CheckFreqValue(ctx_, typed, false);
    else if (index <= 4)
        shown = StepData(typed);
    else
        shown = DefaultData(typed, "0");
    // setText does not emit editingFinished, so the normalised text is not processed again.
    Text2[index]->setText(QString::fromStdString(shown));
}

void FrmCHBatch::Check2_Click(int box) {
    TrapErrors(ctx_.services.prompter, "FrmCHBatch_Check2_Click", [&] {
        // This handler is connected only for boxes of offered items, so ItemOfCheckBox(box) is a
        // valid index here. The choice is saved at once and the edit panel re-shown.
        ctx_.settings.BatchEditItems[static_cast<std::size_t>(ItemOfCheckBox(box))] =
            Check2[static_cast<std::size_t>(box)]->isChecked() ? 1 : 0;
        SaveBatchItems(ctx_.folder, ctx_.settings.BatchEditItems);
        ShowBatchFun();
    });
}

void FrmCHBatch::selectAll(bool ticked) {
    TrapErrors(ctx_.services.prompter, "FrmCHBatch_CommandSel_Click", [&] {
        for (int box = 0; box < kBatchCheckBoxes; ++box) {
            const int item = ItemOfCheckBox(box);
            // Only offered items change; the stored choice of every other item is kept.
            if (item >= 0 && IsItemOffered(item))
                ctx_.settings.BatchEditItems[static_cast<std::size_t>(item)] = ticked ? 1 : 0;
        }
        SaveBatchItems(ctx_.folder, ctx_.settings.BatchEditItems);
        ShowBatchFun();
    });
}

void FrmCHBatch::CommandFun_Click() {
    panels_->setCurrentWidget(panels_->currentWidget() == Frame1 ? Frame2 : Frame1);
    CommandFun->setText(text(panels_->currentWidget() == Frame1 ? 29005 : 29006));
}

BatchSettings FrmCHBatch::settings() const {
    // The boxes' raw text is passed on. Each "decrement" flag is the second option of its pair,
    // and list settings are combo indexes.
    auto t = [](const QLineEdit* box) { return box->text().toStdString(); };
    BatchSettings s;
    s.allChannels = Option1[0]->isChecked();
    s.fromChannel = t(Text1[0]);
    s.toChannel = t(Text1[1]);
    s.clearOutside = Check4->isChecked();
    s.rxStart = t(Text2[0]);
    s.rxStep = t(Text2[1]);
    s.rxDecrement = Option2[1]->isChecked();
    // Option3[1] means offset, Option3[2] means TX's own start, and anything else means TX follows
    // RX.
    s.txMode = Option3[1]->isChecked()   ? TxMode::Offset
               : Option3[2]->isChecked() ? TxMode::OwnStart
                                         : TxMode::SameAsRx;
    s.txOffset = t(Text2[2]);
    s.offsetMinus = Option4[1]->isChecked();
    s.txStart = t(Text2[3]);
    s.txStep = t(Text2[4]);
    s.txDecrement = Option5[1]->isChecked();
    s.decodeStart = Combo1[0]->currentIndex();
    s.decodeInterval = t(Text2[5]);
    s.decodeDecrement = Option9[1]->isChecked();
    s.decodeRandom = Check3[0]->isChecked();
    s.encodeStart = Combo1[1]->currentIndex();
    s.encodeInterval = t(Text2[6]);
    s.encodeDecrement = Option10[1]->isChecked();
    s.encodeRandom = Check3[1]->isChecked();
    s.encodeSameAsDecode = Check3[2]->isChecked();
    s.txPower = Combo1[2]->currentIndex();
    s.pttId = Combo1[4]->currentIndex();
    s.spacing = Combo1[5]->currentIndex();
    s.busyLockout = Combo1[6]->currentIndex();
    s.scanAdd = Check1[0]->isChecked();
    s.talkAround = Check1[3]->isChecked();
    s.reverse = Check1[4]->isChecked();
    return s;
}

void FrmCHBatch::CommandApply_Click() {
    TrapErrors(ctx_.services.prompter, "FrmCHBatch_CommandApply_Click", [&] {
        BatchSettings s = settings();
        // The generator is seeded from the steady clock, so each Apply draws a different random
        // sequence for the random tone choices. ApplyBatch receives it as a callable giving values
        // in [0, 1).
        std::mt19937 generator(
            static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        ApplyBatch(ctx_, ctx_.settings.BatchEditItems, s, [&] { return uniform(generator); });
        // Once ApplyBatch returns, the seven text values held in s are written back into their
        // boxes.
        for (const auto& [box, value] : {std::pair{Text2[0], &s.rxStart},
                                         {Text2[1], &s.rxStep},
                                         {Text2[2], &s.txOffset},
                                         {Text2[3], &s.txStart},
                                         {Text2[4], &s.txStep},
                                         {Text2[5], &s.decodeInterval},
                                         {Text2[6], &s.encodeInterval}})
            box->setText(QString::fromStdString(*value));
    });
}

} // namespace orvik
