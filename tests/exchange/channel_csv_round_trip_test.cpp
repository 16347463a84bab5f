#include "channel_csv_fixture.h"
#include "channels/channel_columns.h"
#include "codeplug/number_text.h"
#include "codeplug/tone_lists.h"
#include "exchange/channel_csv_export.h"
#include "files/document_diff.h"
#include "platform/file_io.h"

namespace orvik {
namespace {

// Every tone mode and cross mode, both polarities on each side, no TX, TX above and below
// RX, narrow and wide, low and high, scan on and off: made as a user makes them.
class ChannelCsvRoundTrip : public test::ChannelCsvFixture {
  protected:
    struct Channel {
        const char* rx;
        const char* tx; // nullptr: as the RX; "": none
        const char* txTone;
        const char* rxTone;
    };
    void makeDocument() {
        const Channel channels[] = {
            {"435.125", nullptr, "None", "None"},         // no tones
            {"435.250", nullptr, "88.5", "None"},         // Tone
            {"435.375", nullptr, "100.0", "100.0"},       // TSQL
            {"435.500", nullptr, "D023N", "D023N"},       // DTCS
            {"435.625", nullptr, "D023N", "D023I"},       // DTCS, NR
            {"435.750", nullptr, "88.5", "123.0"},        // Tone->Tone
            {"435.875", nullptr, "88.5", "D754I"},        // Tone->DTCS
            {"436.000", nullptr, "D023I", "100.0"},       // DTCS->Tone
            {"436.125", nullptr, "D155N", "None"},        // DTCS->
            {"436.250", nullptr, "None", "D411N"},        // ->DTCS
            {"436.375", nullptr, "None", "67.0"},         // ->Tone
            {"436.500", nullptr, "D023N", "D754I"},       // DTCS->DTCS
            {"436.625", "", "None", "118.8"},             // no TX
            {"410.000", "470.00000", "254.1", "None"},    // far above
            {"440.00001", "435.00002", "D031I", "D031I"}, // below, RR, 10 Hz steps
            {"437.000", "437.00000", "67.5", "67.5"},     // a tone typed off the list
        };
        int number = 1;
        for (const auto& c : channels) {
            edit(number, kColRxFrequency, c.rx);
            edit(number, kColRxTone, c.rxTone);
            edit(number, kColTxTone, c.txTone);
            edit(number, kColRxTone, c.rxTone);
            if (c.tx)
                edit(number, kColTxFrequency, c.tx);
            ++number;
        }
        edit(14, kColChannelSpacing, "12.5K(Narrow)");
        edit(14, kColTxPower, "Low");
        edit(14, kColScanAdd, "Del");
        edit(2, kColTxPower, "Low");
        edit(3, kColScanAdd, "Del");
        edit(4, kColChannelSpacing, "12.5K(Narrow)");
    }
};

TEST_F(ChannelCsvRoundTrip, ExportThenImportGivesTheSameChannels) {
    makeDocument();
    const CodePlug before = plug();
    ASSERT_EQ(before.ChannelCount, 16);
    ASSERT_EQ(channel(16).TxTone.value(), "82A3");
    const std::string text = ExportChannelsCsv(plug());
    // The import speaks to the channel fields in the current language.
    for (const int language : {kEnglish, kChinese}) {
        ctx.lang.LanguageIndex = language;

        // Into the same document: nothing moves.
        auto result = import(text);
        EXPECT_EQ(result.imported, 16);
        EXPECT_TRUE(result.report.empty()) << result.report.front();
        EXPECT_TRUE(result.notes.empty());
        EXPECT_EQ(plug(), before) << language;

        // Into an empty one: the same records, made from nothing but the text (the scan
        // priority channels follow the table as it was built, so they are not compared).
        // A row states its TX, so no channel made from one waits for a TX to be typed.
        plug() = {};
        result = import(text, true);
        EXPECT_EQ(result.imported, 16);
        EXPECT_EQ(plug().ChannelCount, before.ChannelCount);
        auto expected = before.Channels;
        for (ChannelRecord& rec : expected)
            rec.TxUnset = 0;
        EXPECT_EQ(plug().Channels, expected) << language;
        plug() = before;
        EXPECT_EQ(ExportChannelsCsv(plug()), text);
        EXPECT_TRUE(prompter.shown.empty());
    }
}

// A document as a radio or a data file holds it, exported and imported into a blank one:
// the comparison the command line prints finds no channel that differs.
TEST_F(ChannelCsvRoundTrip, ADocumentAndItsExportImportHaveNoChannelDifference) {
    makeDocument();
    for (int i = 0; i < plug().ChannelCount; ++i)
        plug().Channels[static_cast<std::size_t>(i)].TxUnset = 0;
    const CodePlug before = plug();
    const CompanionSettings companion;
    plug() = {};
    ASSERT_EQ(import(ExportChannelsCsv(before)).imported, 16);
    // The scan settings follow how each table was built, as a template's would.
    std::vector<std::string> channelLines;
    for (const std::string& line : DocumentDiff(ctx, {before, companion}, {plug(), companion}))
        if (line.starts_with("channel "))
            channelLines.push_back(line);
    EXPECT_EQ(channelLines, std::vector<std::string>{});
}

TEST_F(ChannelCsvRoundTrip, RowsSpellEachModeAsTheLayoutDoes) {
    makeDocument();
    // Entries out of number order still export in number order.
    std::swap(plug().Channels[0], plug().Channels[14]);
    const std::string text = ExportChannelsCsv(plug());
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const auto end = text.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "every line ends in CRLF";
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], test::kCsvHeader);
    const std::string tail = ",,,,,";
    const char* expected[] = {
        "1,,435.125000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,25.00,,5.0W",
        "2,,435.250000,,0.000000,Tone,88.5,88.5,023,NN,023,Tone->Tone,FM,25.00,,1.0W",
        "3,,435.375000,,0.000000,TSQL,88.5,100.0,023,NN,023,Tone->Tone,FM,25.00,S,5.0W",
        "4,,435.500000,,0.000000,DTCS,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,5.0W",
        "5,,435.625000,,0.000000,DTCS,88.5,88.5,023,NR,023,Tone->Tone,FM,25.00,,5.0W",
        "6,,435.750000,,0.000000,Cross,88.5,123.0,023,NN,023,Tone->Tone,FM,25.00,,5.0W",
        "7,,435.875000,,0.000000,Cross,88.5,88.5,023,NR,754,Tone->DTCS,FM,25.00,,5.0W",
        "8,,436.000000,,0.000000,Cross,88.5,100.0,023,RN,023,DTCS->Tone,FM,25.00,,5.0W",
        "9,,436.125000,,0.000000,Cross,88.5,88.5,155,NN,023,DTCS->,FM,25.00,,5.0W",
        "10,,436.250000,,0.000000,Cross,88.5,88.5,023,NN,411,->DTCS,FM,25.00,,5.0W",
        "11,,436.375000,,0.000000,Cross,88.5,67.0,023,NN,023,->Tone,FM,25.00,,5.0W",
        "12,,436.500000,,0.000000,Cross,88.5,88.5,023,NR,754,DTCS->DTCS,FM,25.00,,5.0W",
        "13,,436.625000,off,0.000000,Cross,88.5,118.8,023,NN,023,->Tone,FM,25.00,,5.0W",
        "14,,410.000000,+,60.000000,Tone,254.1,88.5,023,NN,023,Tone->Tone,NFM,12.50,S,1.0W",
        "15,,440.000010,-,4.999990,DTCS,88.5,88.5,031,RR,023,Tone->Tone,FM,25.00,,5.0W",
        "16,,437.000000,,0.000000,TSQL,88.5,67.5,023,NN,023,Tone->Tone,FM,25.00,,5.0W",
    };
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(lines[i + 1], expected[i] + tail);
}

// The rules the peer tool's generic CSV driver reads a row by, as it states them: a file
// that breaks one of them is refused there row by row.
std::vector<std::string> peerRefusals(const CsvHeader& header, const CsvRecord& row) {
    const auto at = [&](CsvColumn c) {
        const auto i = header.at[static_cast<std::size_t>(c)];
        return i && *i < row.fields.size() ? row.fields[*i] : std::string{};
    };
    const auto number = [](const std::string& text) {
        return !text.empty() && ParseNumber(text).has_value();
    };
    const auto oneOf = [](const std::string& text, std::initializer_list<const char*> words) {
        return std::any_of(words.begin(), words.end(), [&](const char* w) { return text == w; });
    };
    const auto dcs = [](const std::string& code) {
        return std::find(kDcsCodes.begin(), kDcsCodes.end(), code) != kDcsCodes.end();
    };
    std::vector<std::string> wrong;
    const auto need = [&wrong](bool ok, const std::string& what) {
        if (!ok)
            wrong.push_back(what);
    };
    const std::string power = at(CsvColumn::Power);
    // Power is a figure in watts, "5.0W" or a bare number; no level names.
    need(number(power.ends_with('W') ? power.substr(0, power.size() - 1) : power),
         "power " + power);
    need(number(at(CsvColumn::Location)), "location");
    need(number(at(CsvColumn::Frequency)), "frequency");
    need(number(at(CsvColumn::Offset)), "offset");
    need(oneOf(at(CsvColumn::Duplex), {"", "+", "-", "split", "off"}), "duplex");
    // Every tone column holds a value whatever the mode: both tone frequencies, both DCS
    // codes from the standard list, and the polarity as two letters of N and R.
    need(oneOf(at(CsvColumn::Tone), {"", "Tone", "TSQL", "DTCS", "Cross"}), "tone mode");
    need(number(at(CsvColumn::rToneFreq)), "rToneFreq");
    need(number(at(CsvColumn::cToneFreq)), "cToneFreq");
    need(dcs(at(CsvColumn::DtcsCode)), "DtcsCode");
    need(dcs(at(CsvColumn::RxDtcsCode)), "RxDtcsCode");
    need(oneOf(at(CsvColumn::DtcsPolarity), {"NN", "NR", "RN", "RR"}), "DtcsPolarity");
    need(oneOf(at(CsvColumn::CrossMode), {"Tone->Tone", "DTCS->", "->DTCS", "Tone->DTCS",
                                          "DTCS->Tone", "->Tone", "DTCS->DTCS", "Tone->"}),
         "CrossMode");
    need(oneOf(at(CsvColumn::Mode), {"FM", "NFM"}), "mode");
    need(number(at(CsvColumn::TStep)), "TStep");
    need(oneOf(at(CsvColumn::Skip), {"", "S", "P"}), "skip");
    return wrong;
}

// The export of a document with every tone kind, split, TX off and both powers is kept in
// tests/data for the check that runs the peer itself; here it is read by the peer's rules.
TEST_F(ChannelCsvRoundTrip, TheExportKeepsThePeersReadingRules) {
    makeDocument();
    const std::string text = ExportChannelsCsv(plug());
    const auto file = ReadTextFile(ORVIK_SOURCE_DIR "/tests/data/exchange_export.csv", 1 << 16);
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, text) << "the file in tests/data is this export";

    const CsvTable table = ReadCsv(text);
    const CsvHeader header = ReadCsvHeader(table.records.front());
    for (std::size_t r = 1; r < table.records.size(); ++r) {
        const CsvRecord& row = table.records[r];
        EXPECT_EQ(peerRefusals(header, row), std::vector<std::string>{}) << "line " << row.line;
        // The watt figure maps back to the channel's level.
        const std::string power = row.fields[static_cast<std::size_t>(CsvColumn::Power)];
        const double watts = *ParseNumber(power.substr(0, power.size() - 1));
        EXPECT_EQ(watts >= kHighPowerFromWatts, entry(static_cast<int>(r)).TxPower == 1)
            << "line " << row.line;
    }
}

} // namespace
} // namespace orvik
