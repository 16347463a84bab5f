/*
 * Edits the scan settings of the working code plug. Six Combo1 lists hold the priority, two
 * look-back times, the revert channel, the dropout delay and the transmit dwell time. There is
 * also one Combo2 list per priority channel group, and only the first group's list is shown.
 * ShowScanData fills every list quietly and remembers the sorted channel numbers it was drawn
 * from. After a document history event, followDocument redraws and, if those numbers changed,
 * rebuilds the priority channel lists. The chosen priority decides the revert list's entries and
 * which lists are enabled. ctx_.chan.scanWindowOpen is true from the end of construction until the
 * window closes or is destroyed.
 */
#include "editors/qt/frm_scan_info.h"

#include "editors/editor_scope.h"
#include "editors/scan_dtmf_texts.h"
#include "editors/scan_values.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/mdi_close.h"
#include "platform/qt/table_text.h"
#include "platform/qt/text_box_filter.h"
#include "platform/qt/twips.h"
#include "platform/trap_errors.h"
#include "text/message_texts.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

namespace orvik {
namespace {

constexpr int kLabelGapTwips = 50;

// Any list other than the first three maps to TxDwellTime, so callers pass only the time lists.
int16_t& TimeField(ScanSettings& s, std::size_t list) {
    switch (list) {
    case FrmScanInfo::kLookBackA:
        return s.LookBackTimeA;
    case FrmScanInfo::kLookBackB:
        return s.LookBackTimeB;
    case FrmScanInfo::kDropout:
        return s.DropoutDelayTime;
    default:
        return s.TxDwellTime;
    }
}

constexpr std::size_t kTimeLists[] = {FrmScanInfo::kLookBackA, FrmScanInfo::kLookBackB,
                                      FrmScanInfo::kDropout, FrmScanInfo::kDwell};

} // namespace

FrmScanInfo::FrmScanInfo(const EditorScope& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName("FrmScanInfo");
    const ScanTexts& t = ctx.scan;
    setWindowTitle(q(ctx.tr(t.Caption)));

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(TwipsToPixels(kLabelGapTwips, this));
    // Caption i labels Combo1[i].
    const TextTable* captions[] = {&t.Priority,      &t.LookBackTimeA,    &t.LookBackTimeB,
                                   &t.RevertChannel, &t.DropoutDelayTime, &t.TxDwellTime};
    const auto addRow = [&](QLabel* label, QComboBox* box) {
        // Each call appends a row below those already placed.
        const int row = fields->rowCount();
        fields->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        fields->addWidget(box, row, 1);
        label->setBuddy(box);
        InstallEnterMovesFocus(box);
    };
    for (std::size_t i = 0; i < Combo1.size(); ++i) {
        Label1[i] = new QLabel(q(ctx.tr(*captions[i])), this);
        Label1[i]->setObjectName(QString("Label1_%1").arg(i));
        Combo1[i] = new QComboBox(this);
        Combo1[i]->setObjectName(QString("Combo1_%1").arg(i));
        addRow(Label1[i], Combo1[i]);
    }
    for (std::size_t g = 0; g < Combo2.size(); ++g) {
        // Groups are numbered from 1 in their captions.
        Label2[g] = new QLabel(q(ctx.tr(t.PriorityChannel) + " " + std::to_string(g + 1)), this);
        Label2[g]->setObjectName(QString("Label2_%1").arg(g));
        Combo2[g] = new QComboBox(this);
        Combo2[g]->setObjectName(QString("Combo2_%1").arg(g));
        addRow(Label2[g], Combo2[g]);
        // Sixteen channels fill group 1; the other groups can never name a channel.
        Label2[g]->setVisible(g == 0);
        Combo2[g]->setVisible(g == 0);
    }
    fields->setColumnStretch(1, 1);

    const auto buttons = AddCloseHelpButtons(this, ctx.lang, ctx.msg, CommandClose, CommandHelp,
                                             [this] { CommandClose_Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addSpacing(layout->spacing());
    layout->addLayout(buttons.row);

    ShowScanData();

    // Only a user's choice stores: `activated` is not raised by filling.
    for (std::size_t i = 0; i < Combo1.size(); ++i)
        connect(Combo1[i], &QComboBox::activated, this,
                [this, i](int index) { Combo1_Click(i, index); });
    for (std::size_t g = 0; g < Combo2.size(); ++g)
        connect(Combo2[g], &QComboBox::activated, this,
                [this, g](int index) { Combo2_Click(g, index); });
    Combo1[kPriority]->setFocus();
    // Set only once the window is fully built.
    ctx_.chan.scanWindowOpen = true;
    followsDocument_ = ctx_.history.subscribe([this] { followDocument(); });
}

// A closed window is deleted later; from now on the channel operations act as without it.
void FrmScanInfo::closeEvent(QCloseEvent* event) {
    ctx_.chan.scanWindowOpen = false;
    QWidget::closeEvent(event);
}

FrmScanInfo::~FrmScanInfo() {
    // Also cleared here for a window that is deleted without a close event.
    ctx_.chan.scanWindowOpen = false;
}

namespace {

std::vector<int> channelNumbers(const CodePlug& plug) {
    std::vector<int> numbers;
    // The count is clamped to 0..kMaxChannels: a negative count gives no numbers, and a count
    // above the limit reads kMaxChannels entries.
    for (int i = 0; i < std::clamp<int>(plug.ChannelCount, 0, kMaxChannels); ++i)
        numbers.push_back(plug.Channels[static_cast<std::size_t>(i)].ChannelNumber);
    // Sorted, so a reordered channel table compares equal; only the set of numbers, duplicates
    // included, counts as a change.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace

void FrmScanInfo::followDocument() {
    // Compared before ShowScanData, which overwrites shownTable_.
    const bool tableChanged = channelNumbers(ctx_.doc.working) != shownTable_;
    ShowScanData();
    if (tableChanged)
        ReshowByCh();
}

void FrmScanInfo::ShowScanData() {
    shownTable_ = channelNumbers(ctx_.doc.working);
    const ScanSettings& s = ctx_.doc.working.Scan;
    const ScanTexts& t = ctx_.scan;
    std::vector<std::string> priorities;
    for (const auto& e : t.PriorityEntries)
        priorities.push_back(ctx_.tr(e));
    // A priority no entry shows stays unselected and the rest follows None.
    const bool known = s.Priority >= 0 && s.Priority < static_cast<int>(priorities.size());
    // An index of -1 leaves the list unselected.
    FillQuietly(Combo1[kPriority], priorities, known ? s.Priority : -1);

    const auto times = ScanTimeEntries();
    for (std::size_t list : kTimeLists) {
        const int stored = TimeField(ctx_.doc.working.Scan, list);
        FillQuietly(Combo1[list], times, ListIndexShown(stored, static_cast<int>(times.size())));
    }
    // The revert entries depend on the priority, so they are rebuilt on each redraw.
    ShowRevertList(s.Priority, RevertIndexShown(s.Priority, s.RevertChannel));

    for (std::size_t g = 0; g < Combo2.size(); ++g) {
        const PriorityChannelList list = PriorityChannelListOf(ctx_.doc.working, int(g) + 1);
        std::vector<std::string> entries;
        for (int position : list.entries)
            entries.push_back(std::to_string(position));
        FillQuietly(Combo2[g], entries, list.selected);
    }
    ApplyEnabling(s.Priority);
}

void FrmScanInfo::ShowRevertList(int priority, int index) {
    std::vector<std::string> entries;
    for (int code : RevertCodesFor(priority))
        entries.push_back(ctx_.tr(ctx_.scan.RevertEntries[static_cast<std::size_t>(code)]));
    FillQuietly(Combo1[kRevert], entries, index);
}

void FrmScanInfo::ApplyEnabling(int priority) {
    // Only the look-back and priority channel lists depend on the priority.
    Combo1[kLookBackA]->setEnabled(LookBackEnabled(priority));
    Combo1[kLookBackB]->setEnabled(LookBackEnabled(priority));
    for (QComboBox* box : Combo2)
        box->setEnabled(PriorityChannelEnabled(priority));
}

void FrmScanInfo::ReshowByCh() {
    TrapErrors(ctx_.services.prompter, "FrmScanInfo_ReshowByCh", [&] {
        for (std::size_t g = 0; g < Combo2.size(); ++g) {
            const PriorityChannelView view = ReshowPriorityGroup(ctx_.doc.working, int(g) + 1);
            std::vector<std::string> entries;
            for (int position : view.list.entries)
                entries.push_back(std::to_string(position));
            FillQuietly(Combo2[g], entries, view.list.selected);
            // Here the enabled state comes from ReshowPriorityGroup's view rather than from
            // ApplyEnabling.
            Combo2[g]->setEnabled(view.enabled);
        }
    });
}

void FrmScanInfo::Combo1_Click(std::size_t list, int index) {
    TrapErrors(ctx_.services.prompter, "FrmScanInfo_Combo1_Click", [&] {
        // A click with no selected entry stores nothing.
        if (index < 0)
            return;
        ScanSettings& s = ctx_.doc.working.Scan;
        switch (list) {
        case kPriority: {
            // Priority entries come straight from PriorityEntries, so the position is the stored
            // value.
            s.Priority = static_cast<int16_t>(index);
            // The revert list is rebuilt for the new priority before its code is stored. For
            // example, if RevertCodesFor gives {0, 2} and shown is 1, code 2 is stored.
            const int shown = RevertIndexAfterPriorityChange(index, s.RevertChannel);
            ShowRevertList(index, shown);
            s.RevertChannel = static_cast<int16_t>(RevertCodesFor(index)[std::size_t(shown)]);
            ApplyEnabling(index);
            break;
        }
        case kRevert:
            // The revert list shows only the codes allowed for the current priority, so the
            // position must be mapped to its code.
            s.RevertChannel =
                static_cast<int16_t>(RevertCodesFor(s.Priority)[static_cast<std::size_t>(index)]);
            break;
        default:
            // The time lists store the position itself.
            TimeField(s, list) = static_cast<int16_t>(index);
        }
    });
}

void FrmScanInfo::Combo2_Click(std::size_t group, int index) {
    TrapErrors(ctx_.services.prompter, "FrmScanInfo_Combo2_Click", [&] {
        if (index >= 0)
            ctx_.doc.working.Scan.PriorityChannels[group] =
                static_cast<int16_t>(Combo2[group]->itemText(index).toInt());
    });
}

void FrmScanInfo::CommandClose_Click() {
    CloseEditorFrame(this);
}

} // namespace orvik
