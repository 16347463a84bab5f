#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvik {

struct CsvScope;

struct CsvImportResult {
    bool usable = false; // false: `error` says why, and the document is as it was
    std::string error;
    int imported = 0;
    // One line per row left out: "Line 7: ...", numbered as the file's lines so that the
    // user finds the row in any editor (line 1 is the header).
    std::vector<std::string> report;
};

// Brings the channels of an exchange text into the working copy through the channel
// operations, as if the user had typed them. Rows are checked first and each becomes a
// whole channel or a report line. The channels at the rows' locations are replaced; the
// settings the layout does not carry are kept on channels already in use. `replaceAll`
// also removes the channels whose location no row names (a location of a rejected row
// keeps its channel). When no row can be imported, nothing changes.
CsvImportResult ImportChannelsCsv(const CsvScope& ctx, std::string_view text, bool replaceAll);

// "Channels imported: 3. Rows rejected: 1." in the current language.
std::string CsvImportSummary(const CsvScope& ctx, const CsvImportResult& result);

} // namespace orvik
