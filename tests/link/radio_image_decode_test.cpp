/*
 * Checks DecodeImage on hand-built images that start as all 0xFF, as a read leaves the upper half.
 * The tests cover which channels and DTMF memories survive decoding and which channel fields come
 * from the start plug. They also cover how the model and band are set and where text and digit
 * strings end. The table of corrections shows which out-of-range bytes are replaced and which are
 * kept. One case encodes the decoded plug back, to show that empty priority slots round-trip.
 */
#include "link/radio_image.h"

#include "image_fixtures.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::Decoded;
using test::DecodeInto;

// A read fills the lower half; the upper half holds whatever the radio sent there.
RadioImage ReadImage() {
    // Declared without an initialiser, so fill is what sets every byte.
    RadioImage image;
    image.fill(0xFF);
    return image;
}

void PutChannel(RadioImage& image, int n, std::array<uint8_t, 4> rx) {
    // Channel n's record starts at 16 * n, so channel 1 is at 16 and channel 16 at 256. Its first
    // four bytes are the receive frequency.
    std::copy(rx.begin(), rx.end(), image.begin() + 16 * n);
    // Sets channel n's bit in the channel list at 272: bit (n-1) % 8 of byte 272 + (n-1) / 8. For
    // example, channel 9 is bit 0 of byte 273.
    image[272 + static_cast<std::size_t>(n - 1) / 8] |= static_cast<uint8_t>(1 << ((n - 1) % 8));
}

constexpr std::array<uint8_t, 4> k433_125{0x19, 0xD0, 0xF6, 0x88};
// An all-0xFF receive frequency; the test below expects a channel holding it to be dropped.
constexpr std::array<uint8_t, 4> kNone{0xFF, 0xFF, 0xFF, 0xFF};

TEST(DecodeImage, PresentChannelWithoutReceiveFrequencyIsDropped) {
    RadioImage image = ReadImage();
    // Zeroing 272 to 303 clears every list bit, so only the channels PutChannel marks are present
    // and none scan.
    std::fill(image.begin() + 272, image.begin() + 304, uint8_t{0});
    PutChannel(image, 2, k433_125);
    PutChannel(image, 3, kNone);
    PutChannel(image, 9, k433_125);
    image[289] = 0x01; // channel 9 scans
    const Decoded d = DecodeInto(image);
    // Channel 3 is marked present but has no receive frequency, so two entries remain. They fill
    // the slots in channel order.
    ASSERT_EQ(d.plug.ChannelCount, 2);
    EXPECT_EQ(d.plug.Channels[0].ChannelNumber, 2);
    EXPECT_EQ(d.plug.Channels[0].ScanAdd, 0);
    EXPECT_EQ(d.plug.Channels[1].ChannelNumber, 9);
    EXPECT_EQ(d.plug.Channels[1].ScanAdd, 1);
    EXPECT_EQ(d.plug.Channels[1].InUse, 1);
    EXPECT_EQ(d.plug.Channels[1].RxFrequency.value(), "43312500");
}

TEST(DecodeImage, FieldsTheRadioDoesNotHoldStayWithTheEntrySlot) {
    RadioImage image = ReadImage();
    std::fill(image.begin() + 272, image.begin() + 304, uint8_t{0});
    PutChannel(image, 5, k433_125);
    CodePlug start;
    ChannelRecord& slot = start.Channels[0];
    // Decoded channel 5 lands in slot 0. The radio does not hold these fields, so they keep the
    // values set here.
    slot.TxUnset = 1, slot.SpUnmute = 2, slot.AutodialMemory = 6;
    slot.Reserved20 = 7, slot.Reserved44 = 8, slot.Reserved48 = 9;
    const ChannelRecord ch = DecodeInto(image, start).plug.Channels[0];
    EXPECT_EQ(ch.ChannelNumber, 5);
    EXPECT_EQ(ch.TxUnset, 1);
    EXPECT_EQ(ch.SpUnmute, 2);
    EXPECT_EQ(ch.AutodialMemory, 6);
    EXPECT_EQ(ch.Reserved20, 7);
    EXPECT_EQ(ch.Reserved44, 8);
    EXPECT_EQ(ch.Reserved48, 9);
}

TEST(DecodeImage, ModelAndBandFollowTheRadio) {
    const Decoded d = DecodeInto(ReadImage(), {}, "RM4", 0);
    // The model code is five bytes: the three letters, a NUL, then a space. Band 0 gives 136 to
    // 174 MHz.
    EXPECT_EQ(d.plug.ModelCode.bytes, (std::array<char, 5>{'R', 'M', '4', '\0', ' '}));
    EXPECT_EQ(d.plug.BandCode, 0);
    EXPECT_EQ(d.model.ModelCodeText, "RM4");
    EXPECT_EQ(d.model.BandText, "136 - 174 MHz");
    EXPECT_EQ(d.model.BandLow, 136);
    EXPECT_EQ(d.model.BandHigh, 174);
}

TEST(DecodeImage, UnreadableDtmfMemoriesAreSkippedAndOthersKeepTheirNumbers) {
    RadioImage image = ReadImage();
    const auto memory = [&](int m) { return image.begin() + 512 + 16 * (m - 1); };
    *memory(2) = 0x10; // first byte above 15: nothing stored here
    // Digits 1, 14 and 15 become "1EF", one hex character each.
    std::copy_n(std::array<uint8_t, 3>{1, 14, 15}.begin(), 3, memory(4));
    *memory(7) = 0x99;
    // The byte 0x20 ends memory 11's digits after "9", and the 3 after it is ignored.
    std::copy_n(std::array<uint8_t, 3>{9, 0x20, 3}.begin(), 3, memory(11));
    const Decoded d = DecodeInto(image);
    ASSERT_EQ(d.plug.DtmfMemoryCount, 2);
    EXPECT_EQ(d.plug.DtmfMemories[0].MemoryNumber, 4);
    EXPECT_EQ(d.plug.DtmfMemories[0].Digits.value(), "1EF");
    EXPECT_EQ(d.plug.DtmfMemories[1].MemoryNumber, 11);
    EXPECT_EQ(d.plug.DtmfMemories[1].Digits.value(), "9");
}

TEST(DecodeImage, EmptyPrioritySlotsTravelBackAsEmpty) {
    RadioImage image = ReadImage();
    // 345 is priority slot 2. Per the corrections table, a stored byte b up to 16 gives channel b
    // + 1, so 4 gives 5. Larger bytes, including the 0xFF here, give 255.
    image[345] = 4;
    Decoded d = DecodeInto(image);
    EXPECT_EQ(d.plug.Scan.PriorityChannels,
              (std::array<int16_t, 8>{255, 5, 255, 255, 255, 255, 255, 255}));

    RadioImage out = test::WriteStartImage();
    EncodeImage(d.model, d.plug, d.companion, out);
    // Slot 2 goes back as 4 and the empty slots go back as 0xFF, matching the read image byte for
    // byte.
    EXPECT_TRUE(std::equal(out.begin() + 344, out.begin() + 352, image.begin() + 344));
}

TEST(DecodeImage, MessageLinesEndAtFFOrAfter32Characters) {
    RadioImage image = ReadImage();
    std::copy_n("HI THERE", 8, image.begin() + 352);
    std::fill(image.begin() + 384, image.begin() + 416, uint8_t{'x'});
    const Decoded d = DecodeInto(image);
    EXPECT_EQ(d.plug.MessageLine1, FixedText<32>::of("HI THERE"));
    EXPECT_EQ(d.plug.MessageLine2.value(), std::string(32, 'x'));
}

TEST(DecodeImage, DigitStringsEndAtTheFirstByteAbove15) {
    RadioImage image = ReadImage();
    // At 768 the byte 0x10 ends the string after 1 and 2, giving "12". The kill code is expected
    // empty. At 912 all ten digits are read.
    std::copy_n(std::array<uint8_t, 4>{1, 2, 0x10, 3}.begin(), 4, image.begin() + 768);
    std::copy_n(std::array<uint8_t, 10>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}.begin(), 10,
                image.begin() + 912);
    const Decoded d = DecodeInto(image);
    EXPECT_EQ(d.plug.Dtmf.StunCode.value(), "12");
    EXPECT_EQ(d.plug.Dtmf.KillCode.value(), "");
    EXPECT_EQ(d.plug.Dtmf.SelfId.value(), "0123456789");
}

// Each case gives a label for the trace, the address to set, the byte the radio sent, an accessor
// for the decoded field and the value expected.
struct CorrectionCase {
    const char* field;
    std::size_t address;
    uint8_t radio;
    int (*get)(const Decoded&);
    int want;
};

// A lambda with no captures converts to the plain function pointer in CorrectionCase::get.
#define FIELD(expr) [](const Decoded& d) -> int { return d.expr; }

// Pairs mark range edges: a TimeOutTimer of 40 is kept but 41 becomes 4. A SquelchLevel of 9 is
// kept but 10 becomes 4. PF1 keeps 15 but 16 becomes 255. Some single cases show values kept even
// at 200 or 255.
const CorrectionCase kCorrections[] = {
    {"TimeOutTimer", 304, 41, FIELD(plug.Options.TimeOutTimer), 4},
    {"TimeOutTimer", 304, 40, FIELD(plug.Options.TimeOutTimer), 40},
    {"TotWarningTime", 305, 11, FIELD(plug.Options.TotWarningTime), 0},
    {"VoicePrompt", 306, 4, FIELD(plug.Options.VoicePrompt), 0},
    {"CallResponse", 307, 5, FIELD(plug.Options.CallResponse), 0},
    {"SquelchLevel", 308, 10, FIELD(plug.Options.SquelchLevel), 4},
    {"SquelchLevel", 308, 9, FIELD(plug.Options.SquelchLevel), 9},
    {"BatterySave", 309, 4, FIELD(plug.Options.BatterySave), 0},
    {"Beep", 310, 2, FIELD(plug.Options.Beep), 1},
    {"Beep", 310, 0, FIELD(plug.Options.Beep), 0},
    {"CancelOperation", 311, 2, FIELD(plug.Options.CancelOperation), 0},
    {"FrequencyShow", 312, 2, FIELD(plug.Options.FrequencyShow), 0},
    {"VoxFunction", 313, 2, FIELD(plug.Options.VoxFunction), 0},
    {"VoxLevel", 314, 10, FIELD(plug.Options.VoxLevel), 4},
    {"VoxDelayTime", 315, 28, FIELD(plug.Options.VoxDelayTime), 1},
    {"VoxDelayTime", 315, 27, FIELD(plug.Options.VoxDelayTime), 27},
    {"VoxProceedTone", 316, 2, FIELD(plug.Options.VoxProceedTone), 0},
    {"Compander", 317, 2, FIELD(plug.Options.Compander), 0},
    {"CloneMode", 318, 2, FIELD(plug.Options.CloneMode), 0},
    {"SquelchTailNoSignalling", 319, 200, FIELD(plug.Options.SquelchTailNoSignalling), 200},
    {"MicNoiseReduction", 327, 3, FIELD(plug.Options.MicNoiseReduction), 1},
    {"MicNoiseReduction", 327, 2, FIELD(plug.Options.MicNoiseReduction), 2},
    {"AlertAllowed", 328, 2, FIELD(companion.AlertAllowed), 0},
    {"FunctionAllowed", 329, 2, FIELD(companion.FunctionAllowed), 0},
    {"TailEliminationType", 330, 4, FIELD(plug.Options.TailEliminationType), 0},
    {"ResetAllowed", 331, 2, FIELD(plug.Options.ResetAllowed), 1},
    {"ResetAllowed", 331, 0, FIELD(plug.Options.ResetAllowed), 0},
    {"BandExtension", 332, 2, FIELD(companion.BandExtension), 0},
    {"BandExtension", 332, 1, FIELD(companion.BandExtension), 1},
    {"Priority", 320, 3, FIELD(plug.Scan.Priority), 0},
    {"Priority", 320, 2, FIELD(plug.Scan.Priority), 2},
    {"RevertChannel", 324, 200, FIELD(plug.Scan.RevertChannel), 200},
    {"TxDwellTime", 326, 99, FIELD(plug.Scan.TxDwellTime), 99},
    {"PF1", 336, 15, FIELD(plug.Keys.Key[0]), 15},
    {"PF1", 336, 16, FIELD(plug.Keys.Key[0]), 255},
    {"PF2 held", 339, 254, FIELD(plug.Keys.Key[3]), 255},
    {"priority slot 1", 344, 0, FIELD(plug.Scan.PriorityChannels[0]), 1},
    {"priority slot 1", 344, 16, FIELD(plug.Scan.PriorityChannels[0]), 17},
    {"priority slot 8", 351, 17, FIELD(plug.Scan.PriorityChannels[7]), 255},
    {"priority slot 8", 351, 0xFF, FIELD(plug.Scan.PriorityChannels[7]), 255},
    {"DtmfSpeed", 896, 200, FIELD(plug.Dtmf.DtmfSpeed), 200},
    {"GroupCode", 904, 255, FIELD(plug.Dtmf.GroupCode), 255},
    {"FirstDigitDelay", 897, 77, FIELD(plug.Dtmf.FirstDigitDelay), 77},
};

#undef FIELD

TEST(DecodeImage, Corrections) {
    for (const auto& c : kCorrections) {
        // int{} makes the uint8_t print as a number in the trace.
        SCOPED_TRACE(testing::Message() << c.field << " from " << int{c.radio});
        RadioImage image = ReadImage();
        // Only this one byte is set on top of the 0xFF image, and only its own field is checked.
        image[c.address] = c.radio;
        EXPECT_EQ(c.get(DecodeInto(image)), c.want);
    }
}

} // namespace
} // namespace orvik
