/*
 * Builds the DTMF report section from the working document's DTMF settings, one caption-value row
 * per setting under each of the window's three tab titles. A stored list value becomes the text
 * its list box shows: it is mapped to a shown index and read from entries built with the same Off
 * and unit texts. Code strings are made displayable and converted from Latin-1 to UTF-8 for the
 * report.
 */
#include "print/dtmf_section.h"

#include "editors/dtmf_values.h"
#include "editors/list_values.h"
#include "editors/scan_dtmf_texts.h"
#include "print/print_scope.h"
#include "print/print_texts.h"
#include "print/record_text_utf8.h"
#include "print/section_rows.h"

#include <string>
#include <vector>

namespace orvik {

namespace {

// The Self ID as its box shows it: without the spaces around it.
std::string selfIdShown(const DtmfSettings& d) {
    std::string id = d.SelfId.value();
    // An ID of spaces alone has no other character, so find gives npos, erase removes the whole
    // string and the row prints empty.
    id.erase(0, id.find_first_not_of(' '));
    return id;
}

} // namespace

ReportSection DtmfSection(const PrintScope& ctx) {
    const DtmfTexts& t = ctx.dtmf;
    const DtmfSettings& d = ctx.doc.working.Dtmf;
    const std::string& off = ctx.tr(t.Off);
    ReportSection s{ctx.tr(ctx.print.DtmfHeading), {}};
    auto add = [&](const TextTable& caption, std::string value) {
        s.blocks.push_back(Row(ctx.tr(caption), std::move(value)));
    };
    // Each tab of the window under its title, the tabs apart by an empty line.
    auto tab = [&](const TextTable& title) {
        // The blank row comes only before the second and third titles, because the section starts
        // empty.
        if (!s.blocks.empty())
            s.blocks.push_back(Row(std::vector<ReportCell>{}));
        s.blocks.push_back(Row({{kTabTitleX, ctx.tr(title), true}}));
    };
    auto atIndex = [](const std::vector<std::string>& entries, int stored) {
        // ListIndexShown gets the entry count, so the shown index is chosen against this list's
        // size.
        return entries[static_cast<std::size_t>(ListIndexShown(stored, int(entries.size())))];
    };

    tab(t.EncodeTab);
    add(t.DtmfSpeed, atIndex(DtmfSpeedEntries(), d.DtmfSpeed));
    add(t.FirstDigitDelay, FirstDigitDelayEntries(off).at(static_cast<std::size_t>(
                               FirstDigitDelayIndexShown(d.FirstDigitDelay))));
    add(t.DCodeAssignment,
        atIndex(DCodeAssignmentEntries(ctx.tr(t.DCode), ctx.tr(t.Seconds)), d.DCodeAssignment));
    add(t.StarHashTone, atIndex(DigitToneEntries(off), d.StarHashTone));
    add(t.FirstDigitTime, atIndex(DigitToneEntries(off), d.FirstDigitTime));
    // The box shows ticked for any value but 0.
    add(t.DtmfSideTone, ctx.tr(OnOffText(ctx.print, d.DtmfSideTone != 0 ? 1 : 0)));
    add(t.BeginOfTx, Latin1ToUtf8(DtmfShown(d.BeginOfTxDtmf.value())));
    add(t.EndOfTx, Latin1ToUtf8(DtmfShown(d.EndOfTxDtmf.value())));

    tab(t.DecodeTab);
    add(t.SelfId, Latin1ToUtf8(selfIdShown(d)));
    add(t.GroupCode,
        GroupCodeEntries(off).at(static_cast<std::size_t>(GroupCodeIndexShown(d.GroupCode))));
    add(t.AutoResetTimer, atIndex(AutoResetTimerEntries(off), d.AutoResetTimer));
    const int response = ListIndexShown(d.DecodingResponse, int(t.DecodingResponses.size()));
    add(t.DecodingResponse, ctx.tr(t.DecodingResponses[static_cast<std::size_t>(response)]));
    add(t.Stun, Latin1ToUtf8(DtmfShown(d.StunCode.value())));
    add(t.Kill, Latin1ToUtf8(DtmfShown(d.KillCode.value())));

    tab(t.AutodialTab);
    const auto cells = DtmfMemoryCells(ctx.doc.working);
    for (std::size_t i = 0; i < cells.size(); ++i)
        s.blocks.push_back(Row(std::to_string(i + 1), Latin1ToUtf8(cells[i])));
    return s;
}

} // namespace orvik
