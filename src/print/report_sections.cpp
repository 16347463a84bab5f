/*
 * Builds the report's header and sections from the document in the PrintScope, turning Latin-1
 * record texts into UTF-8 and dates into the report's date form. SectionsByName turns a
 * comma-separated list into a selection. ComposeSections calls the section builders in a fixed
 * order that differs from the index order: DTMF, index 6, prints before the message, index 4.
 */
#include "print/report_sections.h"

#include "editors/emb_msg_texts.h"
#include "editors/radio_info_rows.h"
#include "print/channel_section.h"
#include "print/dtmf_section.h"
#include "print/function_section.h"
#include "print/key_section.h"
#include "print/print_scope.h"
#include "print/print_texts.h"
#include "print/record_text_utf8.h"
#include "print/scan_section.h"
#include "print/section_rows.h"

#include <algorithm>

namespace orvik {
namespace {

// The start of each message line, as a fraction of the printable width.
constexpr double kMessageX = 0.20;

// The rows of the radio information that hold a date.
constexpr TextTable EmbMsgTexts::*kDateCaptions[] = {
    &EmbMsgTexts::ProductedDate, &EmbMsgTexts::MaintainedDate, &EmbMsgTexts::StockDate,
    &EmbMsgTexts::SellDate};

// A record's date in the report's date form; a text that names no date prints as it is.
std::string reportDate(const PrintScope& ctx, const std::string& stored) {
    // When the stored text does not read as a date, it is only converted to UTF-8.
    const auto date = ctx.services.readDate(stored);
    return date ? ctx.services.reportDate(*date, ctx.lang.LanguageIndex == kChinese)
                : Latin1ToUtf8(stored);
}

// A message line as its editor shows it: up to the first NUL, trailing spaces kept.
template <std::size_t N> std::string shownLine(const FixedText<N>& line) {
    const std::string_view raw(line.bytes.data(), line.bytes.size());
    // Without a NUL, find gives npos and the whole fixed-size text is kept.
    return Latin1ToUtf8(raw.substr(0, raw.find('\0')));
}

} // namespace

std::optional<PrintSelection> SectionsByName(std::string_view list, const Document& doc) {
    static constexpr std::pair<std::string_view, PrintSection> kNames[] = {
        {"channels", kPrintChannels},   {"functions", kPrintFunctions}, {"keys", kPrintKeys},
        {"scan", kPrintScan},           {"dtmf", kPrintDtmf},           {"message", kPrintMessage},
        {"radio-info", kPrintRadioInfo}};
    PrintSelection ticked{};
    // An empty list selects every section, except that radio information follows ReadFromRadio.
    if (list.empty()) {
        ticked.fill(true);
        ticked[kPrintRadioInfo] = doc.radioInfo.ReadFromRadio;
        return ticked;
    }
    // Each name runs to the next comma. An empty name, as in "keys,,scan" or a trailing comma, is
    // unknown and rejects the whole list; repeated names are allowed. "keys,scan" ticks indices 2
    // and 3.
    while (true) {
        const auto comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        const auto known = std::find_if(std::begin(kNames), std::end(kNames),
                                        [&](const auto& entry) { return entry.first == name; });
        if (known == std::end(kNames))
            return std::nullopt;
        ticked[known->second] = true;
        if (comma == std::string_view::npos)
            return ticked;
        list.remove_prefix(comma + 1);
    }
}

ReportHeader MakeReportHeader(const PrintScope& ctx, std::string dateTime) {
    const PrintTexts& t = ctx.print;
    ReportHeader h;
    h.title = ctx.tr(t.Title);
    h.dateTime = std::move(dateTime);
    h.rows = {{ctx.tr(t.Model), ctx.model.ModelNameText},
              {ctx.tr(t.Frequency), ctx.model.BandText},
              {ctx.tr(t.FileName), ctx.doc.DocumentPath}};
    // The count shown stays between 0 and kMaxChannels whatever the document stores.
    const int inUse = std::clamp<int>(ctx.doc.working.ChannelCount, 0, kMaxChannels);
    // These pairs are printed on the first page only, to the right of the rows.
    h.firstPage = {{ctx.tr(t.ModelCode), ctx.model.ModelCodeText},
                   {ctx.tr(t.ChannelsInUse), std::to_string(inUse)}};
    return h;
}

ReportSection MessageSection(const PrintScope& ctx) {
    // Each message line is a block of its own, so the two lines may fall on different pages.
    ReportSection s{ctx.tr(ctx.emb.Caption), {}};
    s.blocks.push_back(Row({{kMessageX, shownLine(ctx.doc.working.MessageLine1)}}));
    s.blocks.push_back(Row({{kMessageX, shownLine(ctx.doc.working.MessageLine2)}}));
    return s;
}

ReportSection RadioInfoSection(const PrintScope& ctx) {
    const EmbMsgTexts& t = ctx.emb;
    const RadioInfo& info = ctx.doc.radioInfo;
    ReportSection s{ctx.tr(t.Caption), {}};
    // One explanatory line replaces all rows when no radio has reported its information.
    if (!info.ReadFromRadio) {
        s.blocks.push_back(Row({{kLabelX, ctx.tr(ctx.print.RadioInfoNotRead)}}));
        return s;
    }
    for (const RadioInfoRow& r : kRadioInfoRows) {
        std::string caption = ctx.tr(t.*r.caption);
        // The Maintained row's caption also carries the Description text.
        if (r.caption == &EmbMsgTexts::Maintained)
            caption += " " + ctx.tr(t.Description);
        const std::string text = r.text(info);
        const bool date = std::find(std::begin(kDateCaptions), std::end(kDateCaptions),
                                    r.caption) != std::end(kDateCaptions);
        // Date rows go through reportDate, which converts to UTF-8 itself; the other rows are
        // converted here.
        s.blocks.push_back(Row(caption, date ? reportDate(ctx, text) : Latin1ToUtf8(text)));
    }
    return s;
}

// Only ticked sections are built; an empty selection gives an empty list, and LayOutReport then
// makes no pages.
std::vector<ReportSection> ComposeSections(const PrintScope& ctx, const PrintSelection& ticked) {
    std::vector<ReportSection> out;
    if (ticked[kPrintChannels])
        out.push_back(ChannelSection(ctx));
    if (ticked[kPrintFunctions])
        out.push_back(FunctionSection(ctx));
    if (ticked[kPrintKeys])
        out.push_back(KeySection(ctx));
    if (ticked[kPrintScan])
        out.push_back(ScanSection(ctx));
    if (ticked[kPrintDtmf])
        out.push_back(DtmfSection(ctx));
    if (ticked[kPrintMessage])
        out.push_back(MessageSection(ctx));
    if (ticked[kPrintRadioInfo])
        out.push_back(RadioInfoSection(ctx));
    return out;
}

} // namespace orvik
