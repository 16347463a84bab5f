/*
 * Edits the radio's general settings in the working code plug and its companion settings through
 * three kinds of controls: a combo box per OptList, a check box per OptCheck and a line edit per
 * OptText, each indexed by its enum. Controls of hidden settings are placed in an invisible form.
 * The rest go in a top grid and a VOX group box. Every user edit calls the member SaveOptFeat with
 * the control's store id. That method finds each control carrying that id and writes its value
 * through the free SaveOptFeat. Storing the band extension reclamps transmit frequencies, and
 * storing the alert lock updates the keys. ShowData refills all controls with their signals
 * blocked, both at construction and after each document history event.
 */
#include "editors/qt/frm_opt_features.h"
#include "channels/freq_messages.h"

#include "codeplug/freq_codec.h"
#include "editors/editor_scope.h"
#include "editors/key_functions.h"
#include "editors/qt/frm_key_assignm.h"
#include "editors/qt/record_text.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/mdi_close.h"
#include "platform/qt/table_text.h"
#include "platform/qt/text_box_filter.h"
#include "platform/qt/twips.h"
#include "platform/trap_errors.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <vector>

namespace orvik {
namespace {

// Captions stand this far left of their controls.
constexpr int kLabelGapTwips = 100;
// Maximum length for every OptText line edit.
constexpr int kCodeLength = 16;

// Sets both the row order of the top grid and the start of the tab order.
constexpr OptList kTopLists[] = {
    OptList::TimeOutTimer, OptList::TotWarningTime,      OptList::SquelchLevel,
    OptList::VoicePrompt,  OptList::TailEliminationType, OptList::SquelchTailNoSignalling,
    OptList::BatterySave,
};

// Array index of an enum value; the loops below cast 0..count-1 to each enum, so the arrays are
// indexed by enum value.
template <class E> std::size_t at(E e) {
    return static_cast<std::size_t>(e);
}

} // namespace

FrmOptFeatures::FrmOptFeatures(const EditorScope& ctx, QWidget* parent)
    : QWidget(parent), ctx_(ctx) {
    setObjectName("FrmOptFeatures");
    const OptFeaturesTexts& t = ctx.opt;
    setWindowTitle(q(ctx.tr(t.Caption)));
    const int gap = TwipsToPixels(kLabelGapTwips, this);

    // The controls of the settings that stay hidden: captioned and filled like the others.
    auto* hidden = new QWidget(this);
    hidden->setObjectName("HiddenControls");
    hidden->hide();
    auto* hiddenForm = new QFormLayout(hidden);

    // Must run before the grid below, which reads Combo1 and Label1; until then those arrays hold
    // null pointers.
    buildLists(hidden, hiddenForm);

    auto* top = new QGridLayout;
    top->setHorizontalSpacing(gap);
    int row = 0;
    for (const OptList list : kTopLists) {
        top->addWidget(Label1[at(list)], row, 0, Qt::AlignRight | Qt::AlignVCenter);
        top->addWidget(Combo1[at(list)], row++, 1);
    }

    for (int i = 0; i < kOptCheckCount; ++i) {
        const auto box = static_cast<OptCheck>(i);
        Check1[at(box)] = new QCheckBox(q(ctx.tr(Caption(t, box))), this);
        Check1[at(box)]->setObjectName(QString("Check1_%1").arg(i));
        // `clicked` comes only from the user, not from setChecked in ShowData. The VOX switch
        // enables or disables its dependent controls at once.
        connect(Check1[at(box)], &QCheckBox::clicked, this, [this, box] {
            SaveOptFeat(StoreId(box));
            if (box == OptCheck::VoxFunction)
                EnableVOX(Check1[at(box)]->isChecked() ? 1 : 0);
        });
        // addRow reparents the check box into the invisible widget, so it never shows.
        if (IsHidden(box))
            hiddenForm->addRow(Check1[at(box)]);
    }

    Frame1 = new QGroupBox(q(ctx.tr(t.VoxFrame)), this);
    Frame1->setObjectName("Frame1");
    auto* vox = new QGridLayout(Frame1);
    vox->setHorizontalSpacing(gap);
    vox->addWidget(Check1[at(OptCheck::VoxFunction)], 0, 0, 1, 2);
    row = 1;
    for (const OptList list : {OptList::VoxLevel, OptList::VoxDelayTime}) {
        vox->addWidget(Label1[at(list)], row, 0, Qt::AlignRight | Qt::AlignVCenter);
        vox->addWidget(Combo1[at(list)], row++, 1);
    }
    for (const OptCheck box : {OptCheck::CancelOperation, OptCheck::VoxProceedTone}) {
        vox->addWidget(Check1[at(box)], row++, 0, 1, 2);
    }
    // Extra width goes to the caption column rather than the lists.
    vox->setColumnStretch(0, 1);

    for (int i = 0; i < kOptTextCount; ++i) {
        const auto box = static_cast<OptText>(i);
        // Every text box belongs to the invisible widget; textEdited fires only on typing, not on
        // setText.
        Text1[at(box)] = new QLineEdit(hidden);
        Text1[at(box)]->setObjectName(QString("Text1_%1").arg(i));
        Text1[at(box)]->setMaxLength(kCodeLength);
        InstallTextBoxRules(Text1[at(box)]);
        Label2[at(box)] = new QLabel(q(ctx.tr(Caption(t, box))), hidden);
        Label2[at(box)]->setObjectName(QString("Label2_%1").arg(i));
        hiddenForm->addRow(Label2[at(box)], Text1[at(box)]);
        connect(Text1[at(box)], &QLineEdit::textEdited, this,
                [this, box] { SaveOptFeat(StoreId(box)); });
    }

    const auto buttons = AddCloseHelpButtons(this, ctx.lang, ctx.msg, CommandClose, CommandHelp,
                                             [this] { CloseEditorFrame(this); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Frame1);
    layout->addStretch();
    layout->addSpacing(layout->spacing());
    layout->addLayout(buttons.row);

    // One width for every visible list, the widest entry's, so that they line up.
    int width = 0;
    for (int i = 0; i < kOptListCount; ++i)
        if (!IsHidden(static_cast<OptList>(i)))
            width = std::max(width, Combo1[static_cast<std::size_t>(i)]->sizeHint().width());
    // Hidden lists get the same minimum width, although only visible ones set it.
    for (int i = 0; i < kOptListCount; ++i)
        Combo1[static_cast<std::size_t>(i)]->setMinimumWidth(width);

    // The keyboard follows the window top to bottom, into the VOX frame by its switch.
    std::vector<QWidget*> order;
    for (const OptList list : kTopLists)
        order.push_back(Combo1[at(list)]);
    order.insert(order.end(),
                 {Check1[at(OptCheck::VoxFunction)], Combo1[at(OptList::VoxLevel)],
                  Combo1[at(OptList::VoxDelayTime)], Check1[at(OptCheck::CancelOperation)],
                  Check1[at(OptCheck::VoxProceedTone)], CommandClose});
    // Chains each control to the next. Hidden controls and the Help button are left out of this
    // order.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Filled before the subscription, so the first drawing comes from here.
    ShowData();
    Combo1[at(OptList::TimeOutTimer)]->setFocus();
    followsDocument_ = ctx_.history.subscribe([this] { ShowData(); });
}

void FrmOptFeatures::buildLists(QWidget* hidden, QFormLayout* hiddenForm) {
    const OptFeaturesTexts& t = ctx_.opt;
    for (int i = 0; i < kOptListCount; ++i) {
        const auto list = static_cast<OptList>(i);
        // Only hidden lists go into the invisible form; the constructor places the visible ones in
        // the grid or the VOX frame.
        QWidget* owner = IsHidden(list) ? hidden : this;
        auto* combo = new QComboBox(owner);
        combo->setObjectName(QString("Combo1_%1").arg(i));
        for (const auto& entry : OptListEntries(list, t, ctx_.lang))
            combo->addItem(q(entry));
        InstallEnterMovesFocus(combo);
        auto* label = new QLabel(q(ctx_.tr(Caption(t, list))), owner);
        label->setObjectName(QString("Label1_%1").arg(i));
        label->setBuddy(combo);
        if (IsHidden(list))
            hiddenForm->addRow(label, combo);
        // Only a user's choice stores, and through the store id of the list.
        connect(combo, &QComboBox::activated, this, [this, list] { SaveOptFeat(StoreId(list)); });
        Combo1[at(list)] = combo;
        Label1[at(list)] = label;
    }
}

// Filling stores nothing, except where showing is defined to replace a value the list
// cannot show (a TOT warning below 5 shows and stores 5) and the alert lock.
void FrmOptFeatures::ShowData() {
    TrapErrors(ctx_.services.prompter, "FrmOptFeatures_ShowData", [this] {
        CodePlug& plug = ctx_.doc.working;
        CompanionSettings& companion = ctx_.doc.workingCompanion;
        for (int i = 0; i < kOptListCount; ++i) {
            const auto list = static_cast<OptList>(i);
            QComboBox* combo = Combo1[at(list)];
            const int16_t stored = OptListValue(list, plug);
            const OptShown shown = ShowOptValue(list, stored);
            const QSignalBlocker quiet(combo);
            // A stored value the list cannot show gives index -1. The box then has no selection,
            // and its placeholder names the stored value.
            combo->setCurrentIndex(shown.index);
            if (shown.index < 0)
                combo->setPlaceholderText(q(OptValueText(list, stored, ctx_.opt, ctx_.lang)));
            // Uses the free function so that the replacement value itself is written; the member
            // would read the combo boxes instead.
            if (shown.normalised)
                orvik::SaveOptFeat(plug, companion, StoreId(list), *shown.normalised);
        }
        for (int i = 0; i < kOptCheckCount; ++i) {
            const auto box = static_cast<OptCheck>(i);
            const QSignalBlocker quiet(Check1[at(box)]);
            Check1[at(box)]->setChecked(OptCheckState(box, plug, companion));
        }
        for (int i = 0; i < kOptTextCount; ++i) {
            const auto box = static_cast<OptText>(i);
            const QSignalBlocker quiet(Text1[at(box)]);
            Text1[at(box)]->setText(FromRecordText(OptTextValue(box, plug)));
        }
        // VOX enabling follows the switch as just loaded from the record.
        EnableVOX(Check1[at(OptCheck::VoxFunction)]->isChecked() ? 1 : 0);
        // Last, so that it sees the companion values as they stand after filling.
        applyAlertLock();
    });
}

void FrmOptFeatures::SaveOptFeat(int id) {
    TrapErrors(ctx_.services.prompter, "FrmOptFeatures_SaveOptFeat", [&] {
        CodePlug& plug = ctx_.doc.working;
        CompanionSettings& companion = ctx_.doc.workingCompanion;
        for (int i = 0; i < kOptListCount; ++i) {
            const auto list = static_cast<OptList>(i);
            const int index = Combo1[at(list)]->currentIndex();
            // A list with no selection stores nothing, so a value shown only as a placeholder is
            // kept. If several controls share an id, each writes in turn and the last one wins.
            if (StoreId(list) == id && index >= 0)
                orvik::SaveOptFeat(plug, companion, id, OptEntryValue(list, index));
        }
        for (int i = 0; i < kOptCheckCount; ++i) {
            const auto box = static_cast<OptCheck>(i);
            if (StoreId(box) == id)
                orvik::SaveOptFeat(plug, companion, id, Check1[at(box)]->isChecked() ? 1 : 0);
        }
        for (int i = 0; i < kOptTextCount; ++i) {
            const auto box = static_cast<OptText>(i);
            if (StoreId(box) == id)
                SaveOptFeatText(plug, id, ToRecordText(Text1[at(box)]->text()));
        }
        // Side effects of two store ids: changing the band extension reclamps the transmit
        // frequencies, and changing the alert lock may clear a key's function.
        if (id == kStoreBandExtension)
            ReclampTxFrequencies(ctx_);
        else if (id == kStoreAlertLocked)
            applyAlertLock();
    });
}

void FrmOptFeatures::EnableVOX(int show) {
    for (QWidget* control : std::initializer_list<QWidget*>{
             Combo1[at(OptList::VoxLevel)], Combo1[at(OptList::VoxDelayTime)],
             Check1[at(OptCheck::CancelOperation)], Check1[at(OptCheck::VoxProceedTone)]})
        control->setEnabled(show == 1);
}

// While the alert key is locked no key may hold it; an open key window shows the change.
void FrmOptFeatures::applyAlertLock() {
    // Does nothing while the alert is allowed; only the locked state changes keys and redraws the
    // key windows.
    if (ctx_.doc.workingCompanion.AlertAllowed != 0)
        return;
    ApplyAlertLock(ctx_.doc.working.Keys, ctx_.doc.workingCompanion);
    FrmKeyAssignm::ShowDataInOpenWindows(ctx_);
}

} // namespace orvik
