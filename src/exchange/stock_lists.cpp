/*
 * Finds the channel plans kept as CSV files in a folder and summarises each one, lists a plan's
 * rows for a picker, and builds the import text for a chosen subset of rows. All three go through
 * stockTable, which reads the CSV and keeps its records only when the header has both a location
 * and a frequency column. Later code can therefore rely on those two columns being mapped whenever
 * any rows exist.
 */
#include "exchange/stock_lists.h"

#include "exchange/channel_csv_file.h"
#include "exchange/channel_csv_row.h"
#include "exchange/csv_frequency.h"
#include "exchange/csv_text.h"

#include <algorithm>

namespace orvik {
namespace {

// The header and the channel rows under it; no header, no rows.
struct StockTable {
    CsvHeader header;
    std::vector<CsvRecord> records; // header first
};

// An empty text gives no header and no records. A header that lacks either required column also
// leaves records empty, so the table reads as having no rows.
StockTable stockTable(std::string_view text) {
    CsvTable table = ReadCsv(text);
    StockTable out;
    if (table.records.empty())
        return out;
    out.header = ReadCsvHeader(table.records.front());
    if (out.header.has(CsvColumn::Location) && out.header.has(CsvColumn::Frequency))
        out.records = std::move(table.records);
    return out;
}

// A column the header lacks, or a row too short to reach the column's index, gives empty text.
// Otherwise the field comes back trimmed.
std::string field(const StockTable& t, const CsvRecord& r, CsvColumn c) {
    const auto at = t.header.at[static_cast<std::size_t>(c)];
    return at && *at < r.fields.size() ? std::string(TrimField(r.fields[*at])) : std::string{};
}

// Only the very first line counts, cut at the first CR or LF. It must start with '#', and the rest
// is trimmed: "# PMR channels" gives "PMR channels", and a first line without '#' gives empty.
std::string firstComment(std::string_view text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    if (!line.starts_with('#'))
        return {};
    return std::string(TrimField(line.substr(1)));
}

} // namespace

std::vector<StockList> StockLists(const std::filesystem::path& folder) {
    std::vector<StockList> lists;
    std::error_code ec;
    // Because the error code is passed, a missing or unreadable folder ends the loop at once and
    // gives an empty result instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        // Only the exact extension ".csv" is taken.
        if (entry.path().extension() != ".csv")
            continue;
        const auto text = ReadChannelsCsvFile(entry.path());
        if (!text)
            continue;
        StockList list{entry.path(), entry.path().stem().string(), firstComment(*text)};
        const StockTable table = stockTable(*text);
        // Index 0 is the header row.
        for (std::size_t i = 1; i < table.records.size(); ++i) {
            const MhzReading mhz = ReadMhz(field(table, table.records[i], CsvColumn::Frequency));
            if (mhz.status != MhzReading::Status::Ok)
                continue;
            // The first row whose frequency reads as Ok seeds both ends of the range. Rows whose
            // frequency does not read are neither counted nor ranged.
            list.lowHz = list.rows ? std::min(list.lowHz, mhz.hz) : mhz.hz;
            list.highHz = list.rows ? std::max(list.highHz, mhz.hz) : mhz.hz;
            ++list.rows;
        }
        lists.push_back(std::move(list));
    }
    std::sort(lists.begin(), lists.end(),
              [](const StockList& a, const StockList& b) { return a.name < b.name; });
    return lists;
}

std::vector<StockRow> StockRows(std::string_view text) {
    const StockTable table = stockTable(text);
    std::vector<StockRow> rows;
    // Every row after the header is listed, including rows whose frequency does not read.
    for (std::size_t i = 1; i < table.records.size(); ++i) {
        const CsvRecord& r = table.records[i];
        rows.push_back({r.line, field(table, r, CsvColumn::Location),
                        field(table, r, CsvColumn::Name), field(table, r, CsvColumn::Frequency)});
    }
    return rows;
}

std::string PickedRows(std::string_view text, const std::vector<int>& lines, int first) {
    const StockTable table = stockTable(text);
    if (table.records.empty())
        return {};
    // Non-empty records mean stockTable found a location column, so this index is present.
    const std::size_t location = *table.header.at[static_cast<std::size_t>(CsvColumn::Location)];
    std::string out = CsvLine(table.records.front().fields);
    int number = first;
    // Lines are taken in the caller's order, and a line with no matching row is skipped without
    // using up a number. Example: lines {12, 7} with first 5 give row 12 the location 5 and row 7
    // the location 6.
    for (const int line : lines) {
        const auto row = std::find_if(table.records.begin() + 1, table.records.end(),
                                      [line](const CsvRecord& r) { return r.line == line; });
        if (row == table.records.end())
            continue;
        std::vector<std::string> fields = row->fields;
        // A row too short to reach the location column is padded with empty fields first.
        fields.resize(std::max(fields.size(), location + 1));
        fields[location] = std::to_string(number++);
        out += CsvLine(fields);
    }
    return out;
}

} // namespace orvik
