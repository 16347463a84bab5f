#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated text as spreadsheets and other programming tools write it: fields may be
// quoted, a quoted field may hold commas, line breaks and doubled quotes, lines may end in
// CRLF, LF or CR, the text may begin with a UTF-8 byte order mark, and a line that begins
// with '#' is a comment, left out like an empty line.
namespace orvik {

struct CsvRecord {
    int line = 0; // the line of the text the record begins on, counting from 1
    std::vector<std::string> fields;
};

struct CsvTable {
    std::vector<CsvRecord> records; // empty lines left out
    // The line a quoted field began on that the text never closes: the text is then not
    // one a reader can trust, and `records` is empty.
    std::optional<int> unclosedQuoteLine;
};

CsvTable ReadCsv(std::string_view text);

// One record with its line end (CRLF), each field quoted only where it has to be.
std::string CsvLine(const std::vector<std::string>& fields);

// A field without the spaces a spreadsheet or a hand may leave around it.
std::string_view TrimField(std::string_view field);
// The layout's keywords ("split", "TSQL", "NFM") match whatever their case.
bool SameWord(std::string_view a, std::string_view b);

} // namespace orvik
