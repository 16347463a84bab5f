#pragma once

#include "exchange/channel_csv_row.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

struct CsvScope;

// What an exchange text would do to the document, found before anything changes: the
// channels its rows become and, for the rest, why not.
struct CsvImportResult {
    bool usable = false; // false: `error` says why, and the document is as it was
    std::string error;
    int imported = 0;
    // One line per row left out: "Line 7: ...", numbered as the file's lines so that the
    // user finds the row in any editor (line 1 is the file's first line).
    std::vector<std::string> report;
    // What the rows carry that the radio cannot hold, said once each.
    std::vector<std::string> notes;
    std::vector<CsvChannel> channels; // in the file's order
    std::set<int> refusedLocations;   // locations named by rows that were refused
    bool replaceAll = false;
};

// Reads an exchange text against the working copy without changing it. `replaceAll`
// plans the removal of the channels whose location no row names (a location of a refused
// row keeps its channel).
CsvImportResult PlanChannelsCsv(const CsvScope& ctx, std::string_view text, bool replaceAll);

// Brings the planned channels into the working copy through the channel operations, as if
// the user had typed them. The channels at the rows' locations are replaced; the settings
// the layout does not carry are kept on channels already in use. A plan without channels
// changes nothing.
void ApplyChannelsCsv(const CsvScope& ctx, const CsvImportResult& plan);

// The plan and its application in one step.
CsvImportResult ImportChannelsCsv(const CsvScope& ctx, std::string_view text, bool replaceAll);

// The name the channel fields take for a tone: "None" in the current language, "88.5",
// "D023N".
std::string CsvToneName(const CsvScope& ctx, const SquelchTone& tone);

// "Channels imported: 3. Rows rejected: 1." in the current language.
std::string CsvImportSummary(const CsvScope& ctx, const CsvImportResult& result);

} // namespace orvik
