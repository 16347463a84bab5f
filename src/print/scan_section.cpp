/*
 * Builds the report's scan section. Each scan setting becomes one caption-and-value row, with the
 * value turned into the text the scan window's list would show for it. One row per priority group
 * then names that group's selected channel. Everything is read from the working document.
 */
#include "print/scan_section.h"

#include "editors/scan_dtmf_texts.h"
#include "editors/scan_values.h"
#include "print/print_scope.h"
#include "print/print_texts.h"
#include "print/section_rows.h"

namespace orvik {

ReportSection ScanSection(const PrintScope& ctx) {
    const ScanTexts& t = ctx.scan;
    const ScanSettings& scan = ctx.doc.working.Scan;
    ReportSection s{ctx.tr(ctx.print.ScanHeading), {}};
    auto add = [&](const TextTable& caption, std::string value) {
        s.blocks.push_back(Row(ctx.tr(caption), std::move(value)));
    };

    // A priority outside the entries table prints an empty value rather than indexing past it.
    const bool priorityShown =
        scan.Priority >= 0 && scan.Priority < static_cast<int>(t.PriorityEntries.size());
    add(t.Priority,
        priorityShown ? ctx.tr(t.PriorityEntries[static_cast<std::size_t>(scan.Priority)]) : "");

    const std::vector<std::string> times = ScanTimeEntries();
    // ListIndexShown maps a stored time to a position in the time list; one lookup serves the
    // look-back, dropout and dwell times.
    auto time = [&](int16_t stored) {
        return times[static_cast<std::size_t>(ListIndexShown(stored, int(times.size())))];
    };
    add(t.LookBackTimeA, time(scan.LookBackTimeA));
    add(t.LookBackTimeB, time(scan.LookBackTimeB));
    // Which revert codes exist depends on the priority setting, so the shown revert entry is found
    // through that list before the text table is indexed by the code.
    const std::vector<int> reverts = RevertCodesFor(scan.Priority);
    const int revert =
        reverts[static_cast<std::size_t>(RevertIndexShown(scan.Priority, scan.RevertChannel))];
    add(t.RevertChannel, ctx.tr(t.RevertEntries[static_cast<std::size_t>(revert)]));
    add(t.DropoutDelayTime, time(scan.DropoutDelayTime));
    add(t.TxDwellTime, time(scan.TxDwellTime));

    // Groups run from 1 to kPriorityGroups. A group with no selection (selected < 0) prints an
    // empty value, and each caption gets its group number, e.g. "Priority Channel 2".
    for (int group = 1; group <= kPriorityGroups; ++group) {
        const PriorityChannelList list = PriorityChannelListOf(ctx.doc.working, group);
        const std::string value =
            list.selected < 0
                ? std::string()
                : std::to_string(list.entries[static_cast<std::size_t>(list.selected)]);
        s.blocks.push_back(Row(ctx.tr(t.PriorityChannel) + " " + std::to_string(group), value));
    }
    return s;
}

} // namespace orvik
