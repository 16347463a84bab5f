/*
 * Reads and writes comma-separated text. ReadCsv walks the text once, switching between quoted and
 * unquoted states. It builds fields and records, notes the line each record begins on, and drops
 * empty and '#' lines. An unclosed quote at the end discards every record. CsvLine does the
 * reverse, quoting only fields that need it, while TrimField and SameWord are the small helpers
 * the layout readers use.
 */
#include "exchange/csv_text.h"

#include <cctype>

namespace orvik {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A record is empty only when it has one empty field and no quote was opened, so a line holding
// just "" is kept as a record with one empty field.
bool isEmptyLine(const std::vector<std::string>& fields, bool quoted) {
    return !quoted && fields.size() == 1 && fields.front().empty();
}

} // namespace

CsvTable ReadCsv(std::string_view text) {
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    CsvTable table;
    CsvRecord record{1, {}};
    std::string field;
    bool anyQuoted = false;
    bool inQuotes = false;
    int line = 1;
    int quoteLine = 0;

    const auto endField = [&] {
        record.fields.push_back(std::move(field));
        field.clear();
    };
    const auto endRecord = [&] {
        endField();
        if (!isEmptyLine(record.fields, anyQuoted))
            table.records.push_back(std::move(record));
        // The next record begins on `line`, which has already been advanced past the break that
        // ended this one.
        record = CsvRecord{line, {}};
        anyQuoted = false;
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuotes) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                // Breaks inside a quoted field still advance `line`. A CR followed by LF is not
                // counted, so the pair counts once, on the LF.
                if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
                    ++line;
                field += c;
            }
            continue;
        }
        // A line that begins with '#' is a note the exchange peer keeps before the header
        // and between rows; a quote inside it opens no field.
        if (c == '#' && field.empty() && record.fields.empty() && !anyQuoted) {
            // Stops just before the line break. That break then ends a record with no fields,
            // which isEmptyLine drops, so the comment leaves nothing behind.
            while (i + 1 < text.size() && text[i + 1] != '\n' && text[i + 1] != '\r')
                ++i;
            continue;
        }
        switch (c) {
        case '"':
            // A quote inside an unquoted field is taken as it stands, as spreadsheets do.
            if (field.empty()) {
                inQuotes = true;
                anyQuoted = true;
                quoteLine = line;
            } else {
                field += c;
            }
            break;
        case ',':
            endField();
            break;
        case '\r':
            // CRLF is consumed as a single break, and a lone CR falls through to the same record
            // end.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            [[fallthrough]];
        case '\n':
            ++line;
            endRecord();
            break;
        default:
            field += c;
            break;
        }
    }
    // An open quote at the end voids the whole table, not just the last record.
    if (inQuotes) {
        table.records.clear();
        table.unclosedQuoteLine = quoteLine;
        return table;
    }
    // Closes the last record. Text that ends in a line break leaves an empty record here, which is
    // dropped.
    endRecord();
    return table;
}

std::string CsvLine(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i)
            out += ',';
        const std::string& f = fields[i];
        // For example, the fields a, b"c and x,y are written as a,"b""c","x,y" followed by CRLF.
        if (f.find_first_of(",\"\r\n") == std::string::npos) {
            out += f;
            continue;
        }
        out += '"';
        for (char c : f) {
            if (c == '"')
                out += '"';
            out += c;
        }
        out += '"';
    }
    out += "\r\n";
    return out;
}

std::string_view TrimField(std::string_view field) {
    while (!field.empty() && std::isspace(static_cast<unsigned char>(field.front())))
        field.remove_prefix(1);
    while (!field.empty() && std::isspace(static_cast<unsigned char>(field.back())))
        field.remove_suffix(1);
    return field;
}

// Lengths must match first, then each byte is compared through std::tolower.
bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace orvik
