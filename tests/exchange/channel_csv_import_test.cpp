/*
 * Tests for the channel CSV import, driven through the fixture's import, edit and channel helpers.
 * Each case reads the CsvImportResult fields (usable, imported, report, notes, error) and then
 * checks the document through channel(), channelNumbers() and plug(). A text is either unusable as
 * a whole, which sets error and changes nothing, or usable, in which case each row is taken or
 * refused on its own and every refusal is reported by its file line. ChannelCsvReplace seeds
 * channels 1 to 3, with edits and a priority channel, before each of its cases, so merging and
 * replacing can be told apart.
 */
#include "channel_csv_fixture.h"
#include "channels/channel_columns.h"

namespace orvik {
namespace {

using ChannelCsvImport = test::ChannelCsvFixture;
using Lines = std::vector<std::string>;

// A file as a person writes it by hand: only the columns they care about, and one row for
// each way a row can be refused. The good rows around them still come in.
TEST_F(ChannelCsvImport, EveryRefusedRowIsReportedByItsLineAndTheRestComeIn) {
    const std::string text = "Location,Frequency,Duplex,Offset,Tone,rToneFreq,DtcsCode,"
                             "DtcsPolarity,CrossMode,Mode,Power,Skip\n"
                             "1,435.125000,,,,,,,,FM,High,\n"                  // 2
                             "17,435.125000\n"                                 // 3
                             "one,435.125000\n"                                // 4
                             "3,500.000000\n"                                  // 5
                             "3,abc\n"                                         // 6
                             "3,435.123456\n"                                  // 7
                             "3,435.125000,+,90.000000\n"                      // 8
                             "3,435.125000,x\n"                                // 9
                             "3,435.125000,-,5.0000001\n"                      // 10
                             "3,435.125000,+,five\n"                           // 11
                             "3,435.125000,,,Tone,260.1\n"                     // 12
                             "3,435.125000,,,DTCS,,024\n"                      // 13
                             "3,435.125000,,,Foo\n"                            // 14
                             "3,435.125000,,,Cross,,,,Tone->Foo\n"             // 15
                             "3,435.125000,,,DTCS,,023,XN\n"                   // 16
                             "3,435.125000,,,,,,,,AM\n"                        // 17
                             "3,435.125000,,,,,,,,DV\n"                        // 18
                             "3,435.125000,,,,,,,,,Ultra\n"                    // 19
                             "3,435.125000,,,,,,,,,,X\n"                       // 20
                             "1,440.000000\n"                                  // 21
                             "2,440.000000,split,470.000000,,,,,,NFM,Low,S\n"; // 22
    const auto result = import(text);
    // Usable only means the text could be read as a table with its needed columns; refused rows do
    // not make it unusable.
    EXPECT_TRUE(result.usable);
    EXPECT_EQ(result.imported, 2);
    // Reports follow file line order, and a row that comes in adds no line here.
    EXPECT_EQ(result.report,
              (Lines{
                  "Line 3: location \"17\" is not a channel number from 1 to 16",
                  "Line 4: location \"one\" is not a channel number from 1 to 16",
                  "Line 5: frequency 500.000000 MHz is outside the band 400 - 480 MHz",
                  "Line 6: frequency \"abc\" is not a frequency in MHz",
                  "Line 7: frequency 435.123456 MHz is finer than the radio's 10 Hz steps",
                  "Line 8: TX frequency 525.125000 MHz is outside the band 400 - 480 MHz",
                  "Line 9: duplex \"x\" is unknown (blank, +, -, split or off)",
                  "Line 10: frequency 5.0000001 MHz is finer than the radio's 10 Hz steps",
                  "Line 11: offset \"five\" is not a frequency in MHz",
                  "Line 12: tone \"260.1\" is neither in the radio's CTCSS list nor a tone "
                  "from 50.0 to 260.0 Hz in tenths",
                  "Line 13: DCS code \"024\" is not in the radio's DCS list",
                  "Line 14: tone mode \"Foo\" is unknown (blank, Tone, TSQL, DTCS or Cross)",
                  "Line 15: cross mode \"Tone->Foo\" is unknown",
                  "Line 16: DCS polarity \"XN\" is unknown (NN, NR, RN or RR)",
                  "Line 17: mode \"AM\" cannot be used on this radio (FM or NFM only)",
                  "Line 18: mode \"DV\" cannot be used on this radio (FM or NFM only)",
                  "Line 19: power \"Ultra\" is unknown",
                  "Line 20: skip \"X\" is unknown (blank, S or P)",
                  "Line 21: location 1 was already imported from line 2",
              }));
    EXPECT_EQ(channelNumbers(), (std::vector<int>{1, 2}));
    // Frequencies are kept as digit text in 10 Hz units: 435.125 MHz is 435125000 Hz, which gives
    // 43512500.
    EXPECT_EQ(channel(1).RxFrequency.value(), "43512500");
    // The split row takes its TX straight from Offset, and NFM, Low and S each give 0, against the
    // 1s a row that leaves these out gets in the next test.
    const ChannelRecord& split = channel(2);
    EXPECT_EQ(split.TxFrequency.value(), "47000000");
    EXPECT_EQ(split.ChannelSpacing, 0);
    EXPECT_EQ(split.TxPower, 0);
    EXPECT_EQ(split.ScanAdd, 0);
    // A refused row is reported in the result only; no prompt is shown.
    EXPECT_TRUE(prompter.shown.empty());

    ctx.lang.LanguageIndex = kChinese;
    EXPECT_EQ(import("Location,Frequency\n5,abc\n").report,
              Lines{"第 2 行：频率“abc”不是以 MHz 为单位的频率"});
}

// What spreadsheets and other tools write: a byte order mark, CRLF, quoted fields with
// commas, quotes and line breaks, columns in another order, columns this radio does not
// know, optional columns left out and blank lines at the end.
TEST_F(ChannelCsvImport, ForeignFilesComeInWhateverTheirShape) {
    const std::string text = "\xEF\xBB\xBF"
                             "Name,Frequency,Bank,Location,Tone,rToneFreq,Comment\r\n"
                             "\"Rpt, north\",\"435.125\",A,\"1\",Tone,\"100.0\",\"a \"\"b\"\"\"\r\n"
                             "Simplex,440,B,2,,,\"two\r\nlines\"\r\n"
                             "Bad,480.5,C,3,,,\r\n"
                             " ,,,,,,\r\n"
                             "\r\n\r\n";
    const auto result = import(text);
    // The streamed error is printed only if the text turns out unusable.
    EXPECT_TRUE(result.usable) << result.error;
    EXPECT_EQ(result.imported, 2);
    EXPECT_EQ(result.report,
              Lines{"Line 5: frequency 480.500000 MHz is outside the band 400 - 480 MHz"});
    const ChannelRecord& rpt = channel(1);
    EXPECT_EQ(rpt.RxFrequency.value(), "43512500");
    EXPECT_EQ(rpt.TxTone.value(), "010C"); // 100.0 Hz from the list, not as a typed tone
    // Tone mode sets only the TX tone, so RX keeps the value of a channel with no tones.
    EXPECT_EQ(rpt.RxTone.value(), "FFFF");
    // Left-out columns take the layout's defaults: simplex, FM, scanned; a new channel
    // keeps the new-channel power.
    const ChannelRecord& simplex = channel(2);
    // With no Duplex or Offset column, TX is the RX frequency.
    EXPECT_EQ(simplex.TxFrequency.value(), "44000000");
    EXPECT_EQ(simplex.ChannelSpacing, 1);
    EXPECT_EQ(simplex.ScanAdd, 1);
    EXPECT_EQ(simplex.TxPower, 1);
}

// All cases run in one fixture on location 1, so each import overwrites the channel left by the
// case before it.
TEST_F(ChannelCsvImport, PowerAndSkipSpellings) {
    struct Case {
        const char* power;
        const char* skip;
        int16_t txPower;
        int16_t scanAdd;
    };
    // Order matters: the blank-power case expects 1 only because the 2.5 case before it left 1.
    // Spellings are matched without regard to case ("low", "s"), Mid counts as low, and watt
    // figures split between 0.5 and 2.5.
    for (const auto& c : {Case{"High", "", 1, 1}, Case{"low", "S", 0, 0}, Case{"Mid", "P", 0, 1},
                          Case{"5.0W", "s", 1, 0}, Case{"0.5 W", "", 0, 1}, Case{"2.5", "", 1, 1},
                          Case{"", "", 1, 1}}) {
        const auto result = import(std::string("Location,Frequency,Power,Skip\n1,435,") + c.power +
                                   "," + c.skip + "\n");
        // Stops this case before channel(1) is read when nothing came in.
        ASSERT_EQ(result.imported, 1) << c.power;
        EXPECT_EQ(channel(1).TxPower, c.txPower) << c.power << " (blank keeps the last one)";
        EXPECT_EQ(channel(1).ScanAdd, c.scanAdd) << c.skip;
    }
}

// Channel 2 gets fields the CSV has no column for (PttId, busy lock-out) and an RX tone, so the
// replace cases can show what survives a row.
class ChannelCsvReplace : public test::ChannelCsvFixture {
  protected:
    void SetUp() override {
        addChannels({1, 2, 3});
        edit(2, kColPttId, "Both");
        edit(2, kColRxTone, "88.5");
        edit(2, kColBusyLockout, "Repeater");
        // Gives the first scan priority entry a value that the replace-all case checks after
        // channel 1 is removed.
        plug().Scan.PriorityChannels[0] = 1;
    }
    // Channel 2 moves to another tone pair, 3 is refused, 5 is new.
    const std::string text = "Location,Frequency,Tone,rToneFreq,cToneFreq\n"
                             "2,445.000000,Cross,67.0,71.9\n"
                             "3,999.000000\n"
                             "5,450.000000\n";
};

TEST_F(ChannelCsvReplace, ReplacingKeepsTheOtherChannelsAndWhatTheFileDoesNotCarry) {
    // Whole records are copied before the import so any change to them, not just to the checked
    // fields, is caught.
    const ChannelRecord one = channel(1);
    const ChannelRecord three = channel(3);
    const auto result = import(text);
    EXPECT_EQ(result.imported, 2);
    EXPECT_EQ(channelNumbers(), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(channel(1), one);
    EXPECT_EQ(channel(3), three);
    const ChannelRecord& two = channel(2);
    EXPECT_EQ(two.RxFrequency.value(), "44500000");
    // In Cross mode rToneFreq 67.0 becomes the TX tone and cToneFreq 71.9 the RX tone.
    EXPECT_EQ(two.TxTone.value(), "0100");
    EXPECT_EQ(two.RxTone.value(), "0102");
    // PttId set to Both in SetUp stays, since the file has no column for it.
    EXPECT_EQ(two.PttId, 3);
    EXPECT_EQ(two.BusyLockout, 2) << "a decode tone all along: the lock-out stays";
    // A new location is a channel as the grid makes it when both its frequencies are
    // typed: the row states its TX.
    AppContext grid{{}, {prompter, launcher}};
    // A separate context that shares the prompter and launcher, built the way the grid is built,
    // so its channel 5 is the reference a grid user would get.
    LoadMainTexts(grid.texts);
    // In the empty grid document the channel made at location 5 is entry 0.
    EditChannelCell(grid, 1, 5, kColRxFrequency, "450");
    EditChannelCell(grid, 1, 5, kColTxFrequency, "450");
    EXPECT_EQ(channel(5), grid.doc.working.Channels[0]);
}

TEST_F(ChannelCsvReplace, ReplacingAllRemovesTheRestButNotARefusedRowsChannel) {
    // Counts history notifications; the subscription lives as long as window does.
    int announced = 0;
    const auto window = ctx.history.subscribe([&] { ++announced; });

    // Replace-all removes channel 1, which the file does not name, but keeps 3 because its row was
    // refused.
    const auto result = import(text, true);
    EXPECT_EQ(result.imported, 2);
    EXPECT_EQ(channelNumbers(), (std::vector<int>{2, 3, 5}));
    // Channel 1 went while 2 and 3 were the table.
    EXPECT_EQ(plug().Scan.PriorityChannels[0], 3);
    EXPECT_GE(announced, 1) << "the open windows show the imported channels";
}

// Both rows are refused: 999 MHz is out of band and 0 is no location. The blank line adds no
// report, which is why there are exactly 2 lines.
TEST_F(ChannelCsvReplace, NothingImportableChangesNothing) {
    const CodePlug before = plug();
    // Replace-all with nothing imported must not clear the channels either.
    for (const bool replaceAll : {false, true}) {
        const auto result = import("Location,Frequency\n3,999\n0,435\n\n", replaceAll);
        EXPECT_TRUE(result.usable);
        EXPECT_EQ(result.imported, 0);
        EXPECT_EQ(result.report.size(), 2u);
        EXPECT_EQ(plug(), before) << replaceAll;
    }
}

TEST_F(ChannelCsvReplace, AnUnusableTextSaysWhyAndChangesNothing) {
    const CodePlug before = plug();
    // One case for each way a text is refused whole. The last case gives its length, 26, so that
    // the string keeps its embedded NUL and the final newline, which a plain C string would cut
    // off at the NUL.
    const std::pair<std::string, std::string> cases[] = {
        {"", "The file has no header line of column names."},
        {"\r\n\r\n", "The file has no header line of column names."},
        {"1,435.125000\n2,440.000000\n", "The file has no header line of column names."},
        {"Location,Name\n1,x\n", "The file has no Frequency column."},
        {"Frequency\n435\n", "The file has no Location column."},
        {"Location,Frequency\n1,\"435\n2,440\n",
         "The file cannot be read: the quoted field that begins on line 2 is never closed."},
        {std::string("Location,Frequency\n1,435\0\n", 26), "The file is not a text file."},
    };
    for (const auto& [content, why] : cases) {
        // Cases run with replaceAll set, the mode that would otherwise remove channels, so
        // "changes nothing" is tested where it matters most.
        const auto result = import(content, true);
        EXPECT_FALSE(result.usable) << why;
        EXPECT_EQ(result.error, why);
        EXPECT_EQ(result.imported, 0);
        EXPECT_EQ(plug(), before) << why;
    }
}

// Only a damaged document has all sixteen entries taken by numbers no location names;
// a new location is then refused whole rather than stored half.
TEST_F(ChannelCsvImport, ANewLocationThatFindsNoFreeEntryIsRefused) {
    // Fills every entry with numbers from 100 up, which no location from 1 to 16 can name.
    for (int n = 0; n < kMaxChannels; ++n)
        AppendChannel(ctx, 100 + n, "435.00000");
    const CodePlug before = plug();
    const auto result = import("Location,Frequency\n4,440\n");
    EXPECT_EQ(result.report,
              Lines{"Line 2: channel 4 does not fit: all 16 channel entries are in use"});
    // The refused row leaves the whole code plug as it was, not only the channel table.
    EXPECT_EQ(plug(), before);
}

} // namespace
} // namespace orvik
