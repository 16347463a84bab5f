#pragma once

#include "print/report_model.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

struct Document;
struct PrintScope;

// The sections by check box index of the print list, as the user ticks them.
enum PrintSection : std::size_t {
    kPrintChannels = 0,
    kPrintFunctions = 1,
    kPrintKeys = 2,
    kPrintScan = 3,
    kPrintMessage = 4,
    kPrintRadioInfo = 5,
    kPrintDtmf = 6,
};
using PrintSelection = std::array<bool, 7>;

// Sections named in a comma-separated list (channels, functions, keys, scan, dtmf, message,
// radio-info); an empty list names those a report holds unasked: all of them, the radio
// information only once a radio has reported it. Nothing when a name is unknown.
std::optional<PrintSelection> SectionsByName(std::string_view list, const Document& doc);

// The header of every page, dated `dateTime`; the first page also names the model and how
// many channels the document uses.
ReportHeader MakeReportHeader(const PrintScope& ctx, std::string dateTime);

// The ticked sections in the order the report prints them, each from the same texts and
// values its editor shows, in the current language. Reads the document, never changes it
// (the context is not const only because the shared text functions take it so).
std::vector<ReportSection> ComposeSections(const PrintScope& ctx, const PrintSelection& ticked);

ReportSection MessageSection(const PrintScope& ctx);
// The radio information window's rows, its dates in the report's date form; a document
// whose radio information no radio reported says so in one line instead.
ReportSection RadioInfoSection(const PrintScope& ctx);

} // namespace orvik
