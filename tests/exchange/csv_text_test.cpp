/*
 * Tests for the CSV reader and writer on their own. ReadCsv returns records, each with the line it
 * starts on and its fields, plus the line of a quote that is never closed. The read helper splits
 * the records into parallel lists so a case can compare line numbers and fields separately.
 */
#include "exchange/csv_text.h"
#include "exchange/csv_texts.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

using Fields = std::vector<std::string>;

// Entry i of line and of fields describe the same record.
struct Lines {
    std::vector<int> line;
    std::vector<Fields> fields;
};

Lines read(std::string_view text) {
    Lines out;
    for (auto& r : ReadCsv(text).records) {
        out.line.push_back(r.line);
        out.fields.push_back(r.fields);
    }
    return out;
}

TEST(CsvText, ReadsEveryLineEndQuotingAndTheByteOrderMark) {
    struct Case {
        const char* name;
        std::string_view text;
        std::vector<int> lines;
        std::vector<Fields> fields;
    };
    const Case cases[] = {
        {"LF", "a,b\n1,2\n", {1, 2}, {{"a", "b"}, {"1", "2"}}},
        {"CRLF without a last line end", "a,b\r\n1,2", {1, 2}, {{"a", "b"}, {"1", "2"}}},
        {"CR alone", "a\r1\r", {1, 2}, {{"a"}, {"1"}}},
        {"BOM",
         "\xEF\xBB\xBF"
         "a,b\n",
         {1},
         {{"a", "b"}}},
        {"empty fields", ",,\n", {1}, {{"", "", ""}}},
        {"blank lines are left out, not their numbers", "a\n\n\r\nb\n\n", {1, 4}, {{"a"}, {"b"}}},
        {"quoted comma, doubled quote",
         "\"x,y\",\"say \"\"hi\"\"\"\n",
         {1},
         {{"x,y", "say \"hi\""}}},
        {"line breaks inside quotes count as lines",
         "\"1\r\n2\",a\n\"3\n4\"\nz\n",
         {1, 3, 5},
         {{"1\r\n2", "a"}, {"3\n4"}, {"z"}}},
        {"an empty quoted field is a record", "\"\"\n", {1}, {{""}}},
        {"a quote inside a field stands as it is", "5\"x,b\n", {1}, {{"5\"x", "b"}}},
        {"comment lines are left out wherever they stand, quotes and all",
         "# made by hand, \"quoted\r\na,b\n#\n1,2\r# last",
         {2, 4},
         {{"a", "b"}, {"1", "2"}}},
        {"a hash inside a record or a quoted one is data",
         "a,#b\n\"#c\"\n",
         {1, 2},
         {{"a", "#b"}, {"#c"}}},
    };
    for (const auto& c : cases) {
        const Lines got = read(c.text);
        EXPECT_EQ(got.line, c.lines) << c.name;
        EXPECT_EQ(got.fields, c.fields) << c.name;
    }
}

TEST(CsvText, AQuoteNeverClosedMakesTheTextUnreadable) {
    // An unclosed quote discards every record, even the header read before it, and names the line
    // where the quote opened.
    const CsvTable table = ReadCsv("a,b\n1,\"2\n3,4\n");
    EXPECT_TRUE(table.records.empty());
    EXPECT_EQ(table.unclosedQuoteLine, 2);
    // A quote closed on the last line leaves unclosedQuoteLine unset.
    EXPECT_FALSE(ReadCsv("a,\"b\"\n").unclosedQuoteLine);
}

TEST(CsvText, WritesQuotesOnlyWhereNeededAndReadsItsOwnLinesBack) {
    const Fields fields{"plain", "a,b", "say \"hi\"", "two\nlines", ""};
    const std::string line = CsvLine(fields);
    // Only fields with a comma, quote or line break are quoted, inner quotes are doubled, the
    // empty field stays bare, and the line ends in CRLF.
    EXPECT_EQ(line, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\r\n");
    // Two written lines read back as two records, including the line break inside a quoted field.
    EXPECT_EQ(read(line + line).fields, (std::vector<Fields>{fields, fields}));
}

} // namespace
} // namespace orvik
