/*
 * Table tests for files shaped the way the peer tool writes them, and for the note about dropped
 * names. Each table case imports into its own FreshCsvDocument and then checks the report and, per
 * location, the TX tone, RX tone and power. The names test imports several texts into one fixture
 * and checks only the notes, in both languages.
 */
#include "channel_csv_fixture.h"

namespace orvik {
namespace {

using Lines = std::vector<std::string>;

// Files shaped as the peer tool writes and reads them: notes behind '#', a quoted header,
// one tone column serving both tones, power in watts or in words, and tones off the list.
TEST(ChannelCsvPeerFiles, EachShapeGivesTheChannelsOrRefusalsExpected) {
    // The expected result for one imported location.
    struct Channel {
        int location;
        const char* txTone;
        const char* rxTone;
        int16_t txPower;
    };
    struct Case {
        const char* what;
        std::string text;
        std::vector<Channel> channels;
        Lines report;
    };
    const Case cases[] = {
        {"comments before the header and between rows",
         "# exported by hand\n#Location,Frequency\nLocation,Frequency,Power\n"
         "1,435.125,High\n# a note, \"quoted\"\n2,440.000,Low\n",
         {{1, "FFFF", "FFFF", 1}, {2, "FFFF", "FFFF", 0}},
         {}},
        {"a quoted header",
         "\"Location\",\"Frequency\",\"Tone\",\"rToneFreq\",\"cToneFreq\"\r\n"
         "\"1\",\"435.125\",\"TSQL\",\"88.5\",\"100.0\"\r\n",
         {{1, "010C", "010C", 1}},
         {}},
        {"rToneFreq alone serves both tones",
         "Location,Frequency,Tone,rToneFreq\n1,435,TSQL,100.0\n2,436,Tone,123.0\n"
         "3,437,Cross,71.9\n",
         {{1, "010C", "010C", 1}, {2, "0112", "FFFF", 1}, {3, "0102", "0102", 1}},
         {}},
        {"cToneFreq alone serves both tones",
         "Location,Frequency,Tone,cToneFreq\n1,435,Tone,123.0\n2,436,TSQL,67.0\n",
         {{1, "0112", "FFFF", 1}, {2, "0100", "0100", 1}},
         {}},
        {"power as watt figures and words",
         "Location,Frequency,Power\n1,435,0.5W\n2,436,5.0W\n3,437,50\n4,438,High\n5,439,Low\n"
         "6,440,1.0W\n7,441,2.5W\n",
         {{1, "FFFF", "FFFF", 0},
          {2, "FFFF", "FFFF", 1},
          {3, "FFFF", "FFFF", 1},
          {4, "FFFF", "FFFF", 1},
          {5, "FFFF", "FFFF", 0},
          {6, "FFFF", "FFFF", 0},
          {7, "FFFF", "FFFF", 1}},
         {}},
        {"tones off the list from 50.0 to 260.0 Hz in tenths come in as typed",
         "Location,Frequency,Tone,rToneFreq,cToneFreq\n1,435,TSQL,67.5,67.5\n"
         "2,436,Tone,50.0,88.5\n3,437,Tone,260.0,88.5\n4,438,Tone,49.9,88.5\n"
         "5,439,Tone,260.1,88.5\n6,440,Tone,67.55,88.5\n",
         {{1, "82A3", "82A3", 1}, {2, "81F4", "FFFF", 1}, {3, "8A28", "FFFF", 1}},
         {"Line 5: tone \"49.9\" is neither in the radio's CTCSS list nor a tone from 50.0 to "
          "260.0 Hz in tenths",
          "Line 6: tone \"260.1\" is neither in the radio's CTCSS list nor a tone from 50.0 to "
          "260.0 Hz in tenths",
          "Line 7: tone \"67.55\" is neither in the radio's CTCSS list nor a tone from 50.0 to "
          "260.0 Hz in tenths"}},
    };
    // A document per case keeps locations from one case from carrying into the next.
    for (const Case& c : cases) {
        test::FreshCsvDocument fixture;
        const CsvImportResult result = fixture.import(c.text);
        EXPECT_TRUE(result.usable) << c.what << ": " << result.error;
        EXPECT_EQ(result.report, c.report) << c.what;
        // Stops the case before channel() is called for a location that did not come in.
        ASSERT_EQ(result.imported, static_cast<int>(c.channels.size())) << c.what;
        for (const Channel& ch : c.channels) {
            const ChannelRecord& rec = fixture.channel(ch.location);
            EXPECT_EQ(rec.TxTone.value(), ch.txTone) << c.what << ", channel " << ch.location;
            EXPECT_EQ(rec.RxTone.value(), ch.rxTone) << c.what << ", channel " << ch.location;
            EXPECT_EQ(rec.TxPower, ch.txPower) << c.what << ", channel " << ch.location;
        }
    }
}

using ChannelCsvNames = test::ChannelCsvFixture;

// The radio keeps no names: an import that drops them says so once, in either language,
// and only when a row it brings in had one.
TEST_F(ChannelCsvNames, DroppedNamesAndCommentsAreSaidOnce) {
    // Row 1 carries a name and row 2 only a comment, yet one note covers both.
    const std::string named = "Location,Name,Frequency,Comment\n1,Gate,435,\n2,,436,north\n";
    EXPECT_EQ(import(named).notes,
              Lines{"Names and comments are not kept: the radio has no channel names."});
    ctx.lang.LanguageIndex = kChinese;
    EXPECT_EQ(import(named).notes, Lines{"名称和注释不会保留：对讲机没有信道名称。"});
    // The only name here is a space, and the only row with a real name is refused for its
    // frequency, so no note is due.
    EXPECT_TRUE(import("Location,Name,Frequency,Comment\n1, ,435,\n3,Far,999,x\n").notes.empty());
}

} // namespace
} // namespace orvik
