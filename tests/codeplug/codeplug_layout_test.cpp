/*
 * Checks the fixed 2019-byte code plug record. SerializeCodePlug and DeserializeCodePlug
 * round-trip both a sparse CodePlug and arbitrary bytes, and chosen fields land at given
 * little-endian offsets. FixedText pads and reads fixed-width strings. CodePlugDefect flags bad
 * counts and channel numbers, and FindChannelEntry looks only at used channel entries.
 */
#include "codeplug/codeplug_layout.h"

#include <gtest/gtest.h>

#include <numeric>

namespace orvik {
namespace {

// Reads a signed 16-bit little-endian value at a byte offset; bytes 0x03 0x00 give 3.
int16_t le16(const CodePlugBytes& b, std::size_t at) {
    return static_cast<int16_t>(b[at] | (b[at + 1] << 8));
}

TEST(CodePlugLayout, RecordWithoutChannelsRoundTrips) {
    CodePlug plug;
    plug.ModelCode.set("RM40A");
    plug.BandCode = 2;
    const auto bytes = SerializeCodePlug(plug);
    EXPECT_EQ(bytes.size(), 2019u);
    EXPECT_EQ(DeserializeCodePlug(bytes), plug);
}

// Any 2019 bytes come back byte for byte, entries beyond the counts and odd padding included.
TEST(CodePlugLayout, ArbitraryBytesRoundTripExactly) {
    CodePlugBytes raw;
    // Fills the record with 7, 8, 9 and so on, wrapping past 255. Every byte then differs from its
    // neighbours, so a dropped or shifted byte would show.
    std::iota(raw.begin(), raw.end(), uint8_t{7});
    EXPECT_EQ(SerializeCodePlug(DeserializeCodePlug(raw)), raw);
}

TEST(CodePlugLayout, FieldsSitAtTheirFileOffsets) {
    CodePlug p;
    p.ChannelCount = 3;
    p.Channels[1].ChannelNumber = 11;
    p.Channels[1].Call2 = 12;
    p.BandCode = 13;
    p.Options.TimeOutTimer = 14;
    p.Options.ResetAllowed = 15;
    p.Keys.Key[0] = 16;
    p.Scan.Priority = 17;
    p.Scan.TxDwellTime = 18;
    p.Dtmf.DtmfSpeed = 19;
    p.FleetSync.OwnFleet = 20;
    p.FleetSync.PttIdSideTone = 21;
    p.DtmfMemoryCount = 22;
    p.ReservedListCount = 23;
    p.FleetSyncListCount = 24;
    p.FleetSyncList[7].ListId = 25;
    p.ModelCode.set("RM40B");
    p.MessageLine1.set("L1");
    p.MessageLine2.set("L2");
    const auto b = SerializeCodePlug(p);

    // Pairs of offset and expected value. Sums spell out entry starts: 2 + 62 is the second
    // channel entry when entries of 62 bytes start at 2, and the further + 60 is its Call2 field.
    const std::pair<std::size_t, int> integers[] = {
        {0, 3},     {2 + 62, 11}, {2 + 62 + 60, 12}, {999, 13},  {1001, 14}, {1001 + 78, 15},
        {1081, 16}, {1089, 17},   {1089 + 26, 18},   {1117, 19}, {1227, 20}, {1227 + 16, 21},
        {1245, 22}, {1535, 23},   {1953, 24},        {2015, 25}};
    for (const auto& [offset, value] : integers)
        EXPECT_EQ(le16(b, offset), value) << "offset " << offset;
    EXPECT_EQ(std::string(b.begin() + 994, b.begin() + 999), "RM40B");
    EXPECT_EQ(std::string(b.begin() + 1889, b.begin() + 1892), std::string("L1\0", 3));
    EXPECT_EQ(std::string(b.begin() + 1921, b.begin() + 1923), "L2");
}

TEST(FixedText, PaddingAndReading) {
    // of writes the text, then one NUL if room remains, then spaces up to the width. A text that
    // fills the width gets no NUL.
    const auto hello = FixedText<8>::of("HELLO");
    EXPECT_EQ(std::string(hello.bytes.begin(), hello.bytes.end()), std::string("HELLO\0  ", 8));
    EXPECT_EQ(hello.value(), "HELLO");

    const auto full = FixedText<5>::of("RM40A");
    EXPECT_EQ(std::string(full.bytes.begin(), full.bytes.end()), "RM40A");
    EXPECT_EQ(full.value(), "RM40A");

    const auto empty = FixedText<4>::of("");
    EXPECT_EQ(std::string(empty.bytes.begin(), empty.bytes.end()), std::string("\0   ", 4));

    // Readers drop trailing spaces first, then cut at the first NUL.
    FixedText<6> odd;
    odd.bytes = {'A', 'B', '\0', 'C', ' ', ' '};
    EXPECT_EQ(odd.value(), "AB");
    odd.bytes = {'A', ' ', ' ', ' ', ' ', ' '};
    EXPECT_EQ(odd.value(), "A");
}

// Each case starts from a valid two-channel plug, confirms it has no defect, and then spoils one
// thing: a count such as 17 channels, 17 DTMF memories, 300 reserved entries or 9 FleetSync lists,
// a negative count, channel number 0 or 17, or a repeated number.
TEST(CodePlugLayout, DefectsAreNamed) {
    struct Case {
        const char* name;
        void (*spoil)(CodePlug&);
    };
    const Case cases[] = {
        {"channel count 17", [](CodePlug& p) { p.ChannelCount = 17; }},
        {"negative channel count", [](CodePlug& p) { p.ChannelCount = -1; }},
        {"DTMF memory count", [](CodePlug& p) { p.DtmfMemoryCount = 17; }},
        {"reserved list count", [](CodePlug& p) { p.ReservedListCount = 300; }},
        {"FleetSync list count", [](CodePlug& p) { p.FleetSyncListCount = 9; }},
        {"channel number 0", [](CodePlug& p) { p.Channels[1].ChannelNumber = 0; }},
        {"channel number 17", [](CodePlug& p) { p.Channels[0].ChannelNumber = 17; }},
        {"repeated number", [](CodePlug& p) { p.Channels[1].ChannelNumber = 1; }},
    };
    for (const auto& c : cases) {
        CodePlug p;
        p.ChannelCount = 2;
        p.Channels[0].ChannelNumber = 1;
        p.Channels[1].ChannelNumber = 2;
        p.Channels[2].ChannelNumber = 99; // beyond the count: never looked at
        EXPECT_FALSE(CodePlugDefect(p)) << c.name;
        c.spoil(p);
        EXPECT_TRUE(CodePlugDefect(p)) << c.name;
    }
}

// FindChannelEntry gives the 1-based position of a channel number among the first ChannelCount
// entries, or 0 when the number is absent. So 9, held in entry 3 beyond the count, is not found.
TEST(CodePlugLayout, ChannelLookupSeesUsedEntriesOnly) {
    CodePlug p;
    p.ChannelCount = 2;
    p.Channels[0].ChannelNumber = 5;
    p.Channels[1].ChannelNumber = 3;
    p.Channels[2].ChannelNumber = 9;
    EXPECT_EQ(FindChannelEntry(p, 3), 2);
    EXPECT_EQ(FindChannelEntry(p, 5), 1);
    EXPECT_EQ(FindChannelEntry(p, 9), 0);
}

} // namespace
} // namespace orvik
