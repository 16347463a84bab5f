/*
 * Checks EncodeImage, which writes a model state, a code plug and companion settings into a radio
 * image in place, by reading back fixed addresses of that image. The fixture holds one of each
 * input and starts the image from test::WriteStartImage. encode() runs the encoder on them and
 * returns the image, and bytes() copies a slice of it to compare. The tests cover the model code
 * and band, the channel and scan bitmaps, each channel's block, DTMF memories and digit strings,
 * clamped settings, priority slots and message lines. Some tests first fill a region with junk to
 * show that the encoder overwrites it.
 */
#include "link/radio_image.h"

#include "codeplug/models.h"

#include "image_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace orvik {
namespace {

using test::AddChannel;
using test::ChangedAddresses;
using test::Channel;

class EncodeImageTest : public ::testing::Test {
  protected:
    ModelState model;
    CodePlug plug;
    CompanionSettings companion;
    RadioImage image = test::WriteStartImage();

    // Encodes into the fixture's own image, so a test that encodes more than once must reset image
    // to get a fresh start, as the loops below do.
    const RadioImage& encode() {
        EncodeImage(model, plug, companion, image);
        return image;
    }
    // Returns image[address, address + width). The caller must keep address + width within the
    // image, because nothing here checks the bounds.
    std::vector<uint8_t> bytes(std::size_t address, std::size_t width) const {
        return {image.begin() + static_cast<std::ptrdiff_t>(address),
                image.begin() + static_cast<std::ptrdiff_t>(address + width)};
    }
};

TEST_F(EncodeImageTest, ModelAndBandComeFromTheCurrentModel) {
    // The plug's stale model code and band code are replaced from the model. With this band text,
    // the band byte at 422 comes out as 1, right after the model-code bytes at 417..421.
    SetBand(model, "200 - 260 MHz");
    plug.ModelCode.set("RM40B");
    plug.BandCode = 2;
    encode();
    EXPECT_EQ(plug.ModelCode.value(), "RM40A");
    EXPECT_EQ(plug.BandCode, 1);
    EXPECT_EQ(bytes(417, 6), (std::vector<uint8_t>{'R', 'M', '4', '0', 'A', 1}));
}

TEST_F(EncodeImageTest, ShorterModelCodeIsFollowedByZeros) {
    // A three-letter code fills 417..419, and the two model-code bytes left over become 0.
    model.ModelCodeText = "RM4";
    encode();
    EXPECT_EQ(bytes(417, 5), (std::vector<uint8_t>{'R', 'M', '4', 0, 0}));
}

TEST_F(EncodeImageTest, ChannelBitmapsStartClearAndFollowTheChannels) {
    // Both bitmaps, 272..303, start as 0xFF here, so any bit left set would show that the encoder
    // did not clear them first.
    std::fill(image.begin() + 272, image.begin() + 304, uint8_t{0xFF}); // left by a read
    AddChannel(plug, Channel(1, "43312500"));
    AddChannel(plug, Channel(10, "43312500"));
    AddChannel(plug, Channel(16, "43312500"));
    plug.Channels[0].ScanAdd = 1;
    plug.Channels[2].ScanAdd = 1;
    encode();
    // Channel n sets bit (n-1) mod 8 of byte 272 + (n-1)/8. Channel 1 gives 0x01 in byte 272, and
    // channels 10 and 16 give bits 1 and 7 of byte 273, so 0x02 | 0x80 = 0x82. The scan bitmap at
    // 288 uses the same layout for channels with ScanAdd set, here channels 1 and 16.
    EXPECT_EQ(bytes(272, 2), (std::vector<uint8_t>{0x01, 0x82}));
    EXPECT_EQ(bytes(288, 2), (std::vector<uint8_t>{0x01, 0x80}));
    EXPECT_TRUE(
        std::all_of(image.begin() + 274, image.begin() + 288, [](uint8_t b) { return !b; }));
    EXPECT_TRUE(
        std::all_of(image.begin() + 290, image.begin() + 304, [](uint8_t b) { return !b; }));
    // Channel 10's block starts at 10 × 16 = 160, and its first four bytes hold what the encoder
    // derives from "43312500".
    EXPECT_EQ(bytes(160, 4), (std::vector<uint8_t>{0x19, 0xD0, 0xF6, 0x88}));
}

// Names one way to corrupt a channel record. spoil edits the record in place before it is added to
// the plug.
struct OddChannelCase {
    const char* name;
    std::function<void(ChannelRecord&)> spoil;
};

// Whatever a channel entry holds, encoding it changes nothing but its own block and its
// own bitmap bits.
TEST_F(EncodeImageTest, AChannelNeverWritesOutsideItsOwnBlock) {
    const OddChannelCase cases[] = {
        {"values beyond their fields",
         [](ChannelRecord& c) {
             c.ChannelSpacing = 300, c.TalkAround = -2, c.Reverse = 32767, c.TxPower = 9;
             c.BusyLockout = -1, c.PttId = 4, c.CallRelation = 2, c.OptSignal = 2;
             c.Call1 = 17, c.Call2 = 255, c.ScanAdd = 1;
         }},
        {"negative calls and signalling",
         [](ChannelRecord& c) { c.Call1 = -1, c.Call2 = -32768, c.OptSignal = -4; }},
        {"garbled frequencies and tones",
         [](ChannelRecord& c) {
             c.RxFrequency.set("4x3");
             c.TxFrequency.set("\xff\xff");
             c.RxTone.set("GGGG");
             c.TxTone.set("1");
         }},
    };
    // Starting from no channels makes channel 5 the only difference between the baseline and each
    // case.
    plug.ChannelCount = 0;
    AddChannel(plug, Channel(4, "43312500"));
    AddChannel(plug, Channel(6, "43312500"));
    // baseDoc and baseline hold channels 4 and 6 only. Each case restores baseDoc and encodes onto
    // a fresh start image, so every case is measured against the same starting point.
    const CodePlug baseDoc = plug;
    const RadioImage baseline = encode();

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plug = baseDoc;
        ChannelRecord odd = Channel(5, "44000000");
        c.spoil(odd);
        AddChannel(plug, odd);
        image = test::WriteStartImage();
        // Channel 5's block begins at 5 × 16 = 80, and its bitmap bits sit in bytes 272 and 288,
        // so a change at any other address is a write outside the channel.
        for (const std::size_t a : ChangedAddresses(baseline, encode()))
            EXPECT_TRUE((a >= 80 && a < 95) || a == 272 || a == 288) << "address " << a;
    }
}

TEST_F(EncodeImageTest, ChannelNumbersOutsideTheRadioAreSkipped) {
    AddChannel(plug, Channel(2, "43312500"));
    const RadioImage baseline = encode();
    // Channels run from 1 to 16 here. Each of these numbers lies outside that range and must leave
    // the image identical to one holding channel 2 alone.
    for (const int number : {0, 17, -1, 300, -32768}) {
        SCOPED_TRACE(number);
        // Setting the count back to 1 makes each AddChannel replace the second entry rather than
        // add a third.
        plug.ChannelCount = 1;
        AddChannel(plug, Channel(number, "44000000"));
        image = test::WriteStartImage();
        EXPECT_EQ(encode(), baseline);
    }
}

TEST_F(EncodeImageTest, OnlyUsedEntriesAreSent) {
    AddChannel(plug, Channel(2, "43312500"));
    // This entry is written straight into the array without raising ChannelCount, so the encoder
    // must ignore it: only channel 2's bit (0x02) is set, and channel 7's block at 112 stays 0xFF.
    plug.Channels[1] = Channel(7, "44000000"); // beyond ChannelCount
    encode();
    EXPECT_EQ(image[272], 0x02);
    EXPECT_EQ(bytes(112, 4), (std::vector<uint8_t>(4, 0xFF)));
}

TEST_F(EncodeImageTest, ChannelCountIsForcedIntoRange) {
    for (int n = 1; n <= kMaxChannels; ++n)
        plug.Channels[static_cast<std::size_t>(n - 1)] = Channel(n, "43312500");
    // 40 is clamped to the 16 entries filled above, so all 16 bits of the channel bitmap are set.
    plug.ChannelCount = 40;
    encode();
    EXPECT_EQ(bytes(272, 2), (std::vector<uint8_t>{0xFF, 0xFF}));

    // A negative count is taken as 0, so no bitmap bit is set and channel 1's block at 16 keeps
    // the start image's 0xFF.
    plug.ChannelCount = -3;
    image = test::WriteStartImage();
    encode();
    EXPECT_EQ(bytes(272, 2), (std::vector<uint8_t>{0x00, 0x00}));
    EXPECT_EQ(bytes(16, 4), (std::vector<uint8_t>(4, 0xFF)));
}

// The upper half is never blanked before a write, so a memory the user deleted would
// otherwise go back into the radio.
TEST_F(EncodeImageTest, EveryUnusedDtmfMemoryIsSentEmpty) {
    std::fill(image.begin() + 512, image.begin() + 768, uint8_t{0x07}); // left by a read
    plug.DtmfMemoryCount = 2;
    // The memory number picks the slot, not the array index: number 3 lands at 512 + 16 × 2 = 544,
    // and number 16 lands at 752.
    plug.DtmfMemories[0] = {3, FixedText<16>::of("12E")};
    plug.DtmfMemories[1] = {16, FixedText<16>::of("0123456789ABCDEF")};
    encode();
    for (int m = 1; m <= kMaxDtmfMemories; ++m) {
        SCOPED_TRACE(m);
        const auto slot = bytes(512 + 16 * static_cast<std::size_t>(m - 1), 16);
        std::vector<uint8_t> want(16, 0xFF);
        // Digits are stored one per byte as their hex value ('E' becomes 14), with 0xFF after the
        // last digit. A 16-digit memory fills its slot and has no 0xFF.
        if (m == 3)
            want = {1,    2,    14,   0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        if (m == 16)
            want = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        EXPECT_EQ(slot, want);
    }
}

TEST_F(EncodeImageTest, DtmfMemoriesOutsideTheRadioAreSkipped) {
    // With an out-of-range count and memory numbers alternating between 0 and 17, both outside
    // 1..16, no memory may be written.
    plug.DtmfMemoryCount = 99;
    for (std::size_t i = 0; i < plug.DtmfMemories.size(); ++i)
        plug.DtmfMemories[i] = {static_cast<int16_t>(i % 2 ? 17 : 0), FixedText<16>::of("5")};
    encode();
    EXPECT_TRUE(
        std::all_of(image.begin() + 512, image.begin() + 768, [](uint8_t b) { return b == 0xFF; }));
    EXPECT_EQ(image[768], 0xFF); // StunCode, empty
}

TEST_F(EncodeImageTest, DigitStringsEndAtTheFirstStrayCharacter) {
    plug.DtmfMemoryCount = 1;
    // 'X' ends the memory after "12", so the '4' is dropped.
    plug.DtmfMemories[0] = {1, FixedText<16>::of("12X4")};
    // Lowercase 'a' is taken as 10, and the space ends the stun code, so the '7' never reaches
    // 768..
    plug.Dtmf.StunCode.set("a5 7");
    // The self ID at 912 keeps its zeros as digit 0, with 0xFF after them.
    plug.Dtmf.SelfId.set("000");
    encode();
    EXPECT_EQ(bytes(512, 4), (std::vector<uint8_t>{1, 2, 0xFF, 0xFF}));
    EXPECT_EQ(bytes(768, 3), (std::vector<uint8_t>{10, 5, 0xFF}));
    EXPECT_EQ(bytes(912, 10),
              (std::vector<uint8_t>{0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(EncodeImageTest, SettingsAreForcedIntoTheirBytes) {
    // Each out-of-range setting is clamped to 0..255. 300 becomes 255 at 304 and -5 becomes 0 at
    // 305. Key values 1000 and -1 become 255 and 0 at 336..337. Group code -1 gives 0 at 904, DTMF
    // speed 256 gives 255 at 896, and band extension 700 gives 255 at 332.
    plug.Options.TimeOutTimer = 300;
    plug.Options.TotWarningTime = -5;
    plug.Keys.Key = {1000, -1, 255, 15};
    plug.Dtmf.GroupCode = -1;
    plug.Dtmf.DtmfSpeed = 256;
    companion.BandExtension = 700;
    // A priority slot sends channel n as n - 1, so 1 goes out as 0, 16 as 15 and 3 as 2. The
    // values 255, 256, 0, 999 and -7 name no channel and go out as 0xFF.
    plug.Scan.PriorityChannels = {255, 256, 1, 16, 0, 999, -7, 3};
    encode();
    EXPECT_EQ(bytes(304, 2), (std::vector<uint8_t>{255, 0}));
    EXPECT_EQ(bytes(336, 4), (std::vector<uint8_t>{255, 0, 255, 15}));
    EXPECT_EQ(image[904], 0);
    EXPECT_EQ(image[896], 255);
    EXPECT_EQ(image[332], 255);
    EXPECT_EQ(bytes(344, 8), (std::vector<uint8_t>{0xFF, 0xFF, 0, 15, 0xFF, 0xFF, 0xFF, 2}));
}

// The radio marks an empty slot with 0xFF only: the record's two empty markers (255 of a
// new document, 256 of a read) and any number naming no channel must not reach it as 0xFE.
TEST_F(EncodeImageTest, PrioritySlotsNamingNoChannelGoOutAsFF) {
    const struct {
        int16_t stored;
        uint8_t sent;
    } cases[] = {{1, 0}, {16, 15}, {255, 0xFF}, {256, 0xFF}, {17, 0xFF}, {0, 0xFF}, {-1, 0xFF}};
    for (const auto& c : cases) {
        // Each stored value fills all eight slots. The second check confirms that encoding leaves
        // the record's own numbers unchanged.
        plug.Scan.PriorityChannels.fill(c.stored);
        encode();
        EXPECT_EQ(bytes(344, 8), std::vector<uint8_t>(8, c.sent)) << "stored " << c.stored;
        EXPECT_EQ(plug.Scan.PriorityChannels[0], c.stored) << "the record keeps its value";
    }
}

TEST_F(EncodeImageTest, AlertIsAlwaysAllowedInTheRadio) {
    // Although the companion settings here are {0, 1, 0}, bytes 328 and 329 both come out as 1,
    // and byte 332 gets 0.
    companion = {0, 1, 0};
    encode();
    EXPECT_EQ(bytes(328, 2), (std::vector<uint8_t>{1, 1}));
    EXPECT_EQ(image[332], 0);
}

TEST_F(EncodeImageTest, MessageLinesEndWithFF) {
    plug.MessageLine1.set("HELLO");
    // A 32-character line fills 384..415 with no room for 0xFF. The first line's five letters are
    // followed by 0xFF through 383.
    plug.MessageLine2.set("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    encode();
    EXPECT_EQ(bytes(352, 6), (std::vector<uint8_t>{'H', 'E', 'L', 'L', 'O', 0xFF}));
    EXPECT_TRUE(
        std::all_of(image.begin() + 357, image.begin() + 384, [](uint8_t b) { return b == 0xFF; }));
    EXPECT_EQ(image[415], '5');
    EXPECT_EQ(image[416], 0xFF);
}

} // namespace
} // namespace orvik
