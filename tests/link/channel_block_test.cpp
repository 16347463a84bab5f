/*
 * Tests EncodeChannelBlock and DecodeChannelBlock, which move a ChannelRecord to and from a
 * 16-byte block. As the cases lay out, bytes 0-3 hold the receive frequency and 4-7 the transmit
 * frequency. Bytes 8-11 hold the two tones, 12-14 the flag and call fields, and byte 15 is left
 * alone. Encoding turns text that cannot be a valid value into all-ones, and decoding refuses a
 * block with no receive frequency.
 */
#include "link/channel_block.h"

#include "image_fixtures.h"

#include <gtest/gtest.h>

#include <array>

namespace orvik {
namespace {

using test::Channel;
using Bytes = std::array<uint8_t, 16>;

// Byte 15 belongs to nobody; 0xAA shows whether the encoder left it alone.
Bytes Encoded(const ChannelRecord& ch) {
    Bytes block;
    block.fill(0xAA);
    EncodeChannelBlock(ch, block);
    return block;
}

struct FrequencyCase {
    const char* stored;
    std::array<uint8_t, 4> hz;
};

TEST(ChannelBlockEncode, FrequenciesGoOutAsHertzBigEndian) {
    // The stored digits count tens of hertz, so the block holds ten times their value, most
    // significant byte first. For example, 43312500 becomes 433,125,000 Hz, which is 0x19D0F688.
    const FrequencyCase cases[] = {
        {"43312500", {0x19, 0xD0, 0xF6, 0x88}}, {"99999999", {0x3B, 0x9A, 0xC9, 0xF6}},
        {"0433125", {0x00, 0x42, 0x16, 0xF2}}, // fewer digits read as left-padded
        {"FFFFFFFF", {0xFF, 0xFF, 0xFF, 0xFF}}, {"", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"4331x500", {0xFF, 0xFF, 0xFF, 0xFF}}, // garbled: never a made-up frequency
        {"-4331250", {0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The same text serves as both receive and transmit frequency, so both halves must hold
        // the same bytes.
        const Bytes b = Encoded(Channel(1, c.stored, c.stored));
        EXPECT_EQ((std::array{b[0], b[1], b[2], b[3]}), c.hz);
        EXPECT_EQ((std::array{b[4], b[5], b[6], b[7]}), c.hz);
    }
}

TEST(ChannelBlockDecode, FrequenciesComeBackAsEightDigits) {
    // Decoding divides by ten and writes eight digits with leading zeros. So 0x19D0F68D, which is
    // 433,125,005 Hz, loses its last 5 Hz.
    const struct {
        std::array<uint8_t, 4> hz;
        const char* stored;
    } cases[] = {
        {{0x19, 0xD0, 0xF6, 0x88}, "43312500"},
        {{0x19, 0xD0, 0xF6, 0x8D}, "43312500"}, // below 10 Hz is dropped
        {{0x00, 0x42, 0x16, 0xF2}, "00433125"},
        {{0x3B, 0x9A, 0xC9, 0xF6}, "99999999"},
    };
    for (const auto& c : cases) {
        Bytes b;
        b.fill(0xFF);
        std::copy(c.hz.begin(), c.hz.end(), b.begin());
        std::copy(c.hz.begin(), c.hz.end(), b.begin() + 4);
        ChannelRecord ch;
        ASSERT_TRUE(DecodeChannelBlock(b, ch));
        EXPECT_EQ(ch.RxFrequency.value(), c.stored);
        EXPECT_EQ(ch.TxFrequency.value(), c.stored);
    }
}

TEST(ChannelBlockDecode, NoReceiveFrequencyMeansNoChannel) {
    // 1 GHz and more cannot be held in eight digits of 10 Hz.
    for (const auto rx : {std::array<uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFF},
                          std::array<uint8_t, 4>{0x3B, 0x9A, 0xCA, 0x00}}) {
        Bytes b{};
        std::copy(rx.begin(), rx.end(), b.begin());
        ChannelRecord ch = Channel(4, "44000000");
        // A refused block must leave the record exactly as it was, so a copy is kept for
        // comparison.
        const ChannelRecord before = ch;
        EXPECT_FALSE(DecodeChannelBlock(b, ch));
        EXPECT_EQ(ch, before);
    }
}

TEST(ChannelBlockDecode, TransmitFrequencyBeyondEightDigitsIsNone) {
    // 0xFFFFFFFE is over 1 GHz and cannot fit in eight digits, so it decodes as the no-frequency
    // marker.
    Bytes b{0x19, 0xD0, 0xF6, 0x88, 0xFF, 0xFF, 0xFF, 0xFE};
    ChannelRecord ch;
    ASSERT_TRUE(DecodeChannelBlock(b, ch));
    EXPECT_EQ(ch.TxFrequency.value(), "FFFFFFFF");
}

TEST(ChannelBlockTones, FourHexDigitsOrNoTone) {
    // Tones are four hex digits sent as two bytes, high byte first. Lowercase is accepted, while a
    // non-hex digit, too few digits or empty text go out as FF FF.
    const struct {
        const char* code;
        uint8_t high, low;
    } cases[] = {
        {"0108", 0x01, 0x08}, {"0301", 0x03, 0x01}, {"82A3", 0x82, 0xA3}, {"82a3", 0x82, 0xA3},
        {"FFFF", 0xFF, 0xFF}, {"12G4", 0xFF, 0xFF}, {"01", 0xFF, 0xFF},   {"", 0xFF, 0xFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ChannelRecord ch = Channel(1, "43312500");
        ch.RxTone.set(c.code);
        ch.TxTone.set(c.code);
        const Bytes b = Encoded(ch);
        EXPECT_EQ((std::array{b[8], b[9], b[10], b[11]}),
                  (std::array{c.high, c.low, c.high, c.low}));
    }
    // Decoding writes the tone bytes back as uppercase hex.
    Bytes b{0x19, 0xD0, 0xF6, 0x88, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x09, 0x82, 0xA3};
    ChannelRecord ch;
    ASSERT_TRUE(DecodeChannelBlock(b, ch));
    EXPECT_EQ(ch.RxTone.value(), "0209");
    EXPECT_EQ(ch.TxTone.value(), "82A3");
}

struct FlagCase {
    const char* name;
    void (*setup)(ChannelRecord&);
    uint8_t b12, b13, b14;
};

// Each case sets a few fields on a plain channel and gives the three flag bytes the encoder must
// produce. FleetSync sets no signalling bit, but PttId and Call1 are still encoded.
const FlagCase kFlagCases[] = {
    {"nothing set", [](ChannelRecord&) {}, 0x00, 0x00, 0x00},
    {"wide, high, carrier lock-out",
     [](ChannelRecord& c) { c.ChannelSpacing = 1, c.TxPower = 1, c.BusyLockout = 1; }, 0x45, 0x00,
     0x00},
    {"talk-around, reverse, repeater lock-out",
     [](ChannelRecord& c) { c.TalkAround = 1, c.Reverse = 1, c.BusyLockout = 2; }, 0x32, 0x00,
     0x00},
    {"DTMF, both PTT IDs, Or",
     [](ChannelRecord& c) { c.OptSignal = 1, c.PttId = 3, c.CallRelation = 1; }, 0x00, 0x0F, 0x00},
    {"two calls", [](ChannelRecord& c) { c.Call1 = 3, c.Call2 = 16; }, 0x00, 0x30, 0xF2},
    {"second call only", [](ChannelRecord& c) { c.Call2 = 1; }, 0x00, 0x20, 0x00},
    {"FleetSync has no bit and spoils none", [](ChannelRecord& c) { c.OptSignal = 2, c.PttId = 1; },
     0x00, 0x01, 0x00},
    {"FleetSync keeps And and its call",
     [](ChannelRecord& c) { c.OptSignal = 2, c.CallRelation = 0, c.Call1 = 5; }, 0x00, 0x10, 0x04},
    {"every value forced into its field",
     [](ChannelRecord& c) {
         // Out-of-range values, negative ones included, must be cut down to their fields without
         // touching neighbouring bits or byte 15.
         c.ChannelSpacing = -1, c.TalkAround = 1000, c.Reverse = -32768, c.TxPower = 7;
         c.BusyLockout = 9, c.PttId = 300, c.CallRelation = 5, c.OptSignal = 99;
         c.Call1 = 40, c.Call2 = -3;
     },
     0x27, 0x1B, 0x0F},
};

TEST(ChannelBlockEncode, FlagBytes) {
    for (const auto& c : kFlagCases) {
        SCOPED_TRACE(c.name);
        ChannelRecord ch = Channel(1, "43312500");
        c.setup(ch);
        const Bytes b = Encoded(ch);
        EXPECT_EQ(b[12], c.b12);
        EXPECT_EQ(b[13], c.b13);
        EXPECT_EQ(b[14], c.b14);
        EXPECT_EQ(b[15], 0xAA);
    }
}

TEST(ChannelBlockDecode, FlagBytes) {
    // The second case shows that call numbers in byte 14 count only when byte 13 marks those
    // calls; the third case marks only the first call.
    const struct {
        const char* name;
        uint8_t b12, b13, b14;
        ChannelRecord want;
    } cases[] = {
        {"every bit", 0xFF, 0xFF, 0xA5,
         [] {
             ChannelRecord c;
             c.ChannelSpacing = 1, c.TalkAround = 1, c.Reverse = 1, c.TxPower = 1;
             c.BusyLockout = 2; // 3 is not a lock-out the editors offer
             c.PttId = 3, c.OptSignal = 1, c.CallRelation = 1, c.Call1 = 6, c.Call2 = 11;
             return c;
         }()},
        {"call numbers without their bits", 0x00, 0x00, 0xA5, ChannelRecord{}},
        {"first call only", 0x00, 0x11, 0xA5,
         [] {
             ChannelRecord c;
             c.PttId = 1, c.Call1 = 6;
             return c;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Transmit frequency and tones are all 0xFF, so only bytes 12-14 change between cases.
        Bytes b{0x19, 0xD0, 0xF6, 0x88, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        b[12] = c.b12, b[13] = c.b13, b[14] = c.b14;
        ChannelRecord ch;
        ASSERT_TRUE(DecodeChannelBlock(b, ch));
        EXPECT_EQ(ch.ChannelSpacing, c.want.ChannelSpacing);
        EXPECT_EQ(ch.TalkAround, c.want.TalkAround);
        EXPECT_EQ(ch.Reverse, c.want.Reverse);
        EXPECT_EQ(ch.TxPower, c.want.TxPower);
        EXPECT_EQ(ch.BusyLockout, c.want.BusyLockout);
        EXPECT_EQ(ch.PttId, c.want.PttId);
        EXPECT_EQ(ch.OptSignal, c.want.OptSignal);
        EXPECT_EQ(ch.CallRelation, c.want.CallRelation);
        EXPECT_EQ(ch.Call1, c.want.Call1);
        EXPECT_EQ(ch.Call2, c.want.Call2);
    }
}

TEST(ChannelBlockDecode, FleetSyncChannelKeepsRelationAndCalls) {
    ChannelRecord sent = Channel(1, "43312500");
    // The encoder writes no FleetSync bit, so OptSignal reads back as 0, while relation, calls and
    // PttId survive the round trip.
    sent.OptSignal = 2, sent.CallRelation = 0, sent.Call1 = 2, sent.Call2 = 0, sent.PttId = 2;
    ChannelRecord back;
    ASSERT_TRUE(DecodeChannelBlock(Encoded(sent), back));
    EXPECT_EQ(back.OptSignal, 0);
    EXPECT_EQ(back.CallRelation, 0);
    EXPECT_EQ(back.Call1, 2);
    EXPECT_EQ(back.Call2, 0);
    EXPECT_EQ(back.PttId, 2);
}

} // namespace
} // namespace orvik
