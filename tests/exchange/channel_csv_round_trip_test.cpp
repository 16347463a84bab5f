#include "channel_csv_fixture.h"
#include "channels/channel_columns.h"
#include "exchange/channel_csv_export.h"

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
    ASSERT_EQ(before.ChannelCount, 15);
    const std::string text = ExportChannelsCsv(plug());
    // The import speaks to the channel fields in the current language.
    for (const int language : {kEnglish, kChinese}) {
        ctx.lang.LanguageIndex = language;

        // Into the same document: nothing moves.
        auto result = import(text);
        EXPECT_EQ(result.imported, 15);
        EXPECT_TRUE(result.report.empty()) << result.report.front();
        EXPECT_EQ(plug(), before) << language;

        // Into an empty one: the same records, made from nothing but the text (the scan
        // priority channels follow the table as it was built, so they are not compared).
        plug() = {};
        result = import(text, true);
        EXPECT_EQ(result.imported, 15);
        EXPECT_EQ(plug().ChannelCount, before.ChannelCount);
        EXPECT_EQ(plug().Channels, before.Channels) << language;
        plug() = before;
        EXPECT_EQ(ExportChannelsCsv(plug()), text);
        EXPECT_TRUE(prompter.shown.empty());
    }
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
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], test::kCsvHeader);
    const std::string tail = ",,,,,";
    const char* expected[] = {
        "1,,435.125000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,25.00,,High",
        "2,,435.250000,,0.000000,Tone,88.5,88.5,023,NN,023,Tone->Tone,FM,25.00,,Low",
        "3,,435.375000,,0.000000,TSQL,88.5,100.0,023,NN,023,Tone->Tone,FM,25.00,S,High",
        "4,,435.500000,,0.000000,DTCS,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,High",
        "5,,435.625000,,0.000000,DTCS,88.5,88.5,023,NR,023,Tone->Tone,FM,25.00,,High",
        "6,,435.750000,,0.000000,Cross,88.5,123.0,023,NN,023,Tone->Tone,FM,25.00,,High",
        "7,,435.875000,,0.000000,Cross,88.5,88.5,023,NR,754,Tone->DTCS,FM,25.00,,High",
        "8,,436.000000,,0.000000,Cross,88.5,100.0,023,RN,023,DTCS->Tone,FM,25.00,,High",
        "9,,436.125000,,0.000000,Cross,88.5,88.5,155,NN,023,DTCS->,FM,25.00,,High",
        "10,,436.250000,,0.000000,Cross,88.5,88.5,023,NN,411,->DTCS,FM,25.00,,High",
        "11,,436.375000,,0.000000,Cross,88.5,67.0,023,NN,023,->Tone,FM,25.00,,High",
        "12,,436.500000,,0.000000,Cross,88.5,88.5,023,NR,754,DTCS->DTCS,FM,25.00,,High",
        "13,,436.625000,off,0.000000,Cross,88.5,118.8,023,NN,023,->Tone,FM,25.00,,High",
        "14,,410.000000,+,60.000000,Tone,254.1,88.5,023,NN,023,Tone->Tone,NFM,12.50,S,Low",
        "15,,440.000010,-,4.999990,DTCS,88.5,88.5,031,RR,023,Tone->Tone,FM,25.00,,High",
    };
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(lines[i + 1], expected[i] + tail);
}

} // namespace
} // namespace orvik
