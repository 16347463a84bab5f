/*
 * Tests DecodeRadioInfo, which fills a RadioInfo from the information area of an image, and
 * MergeRadioFlags, which ORs three bits of byte 432 into an array of flags. Images are filled with
 * 0xFF first, so any text field left unwritten decodes as empty.
 */
#include "link/radio_image.h"

#include <gtest/gtest.h>

#include <cstring>

namespace orvik {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

// Copies each text without its terminating zero, so a field runs on into the 0xFF fill unless a
// byte is set to end it.
RadioImage ImageWith(std::initializer_list<std::pair<std::size_t, const char*>> texts) {
    RadioImage image;
    image.fill(0xFF);
    for (const auto& [address, text] : texts)
        std::memcpy(image.data() + address, text, std::strlen(text));
    return image;
}

TEST(DecodeRadioInfo, FieldsComeFromTheInformationArea) {
    RadioImage image = ImageWith(
        {{433, "RM40B"}, {440, "0086"}, {464, "2023-05-01"}, {480, "05-1-E-1"}, {488, "001A"}});
    // The band is a raw byte at 438 and decodes as a number.
    image[438] = 2;
    image[474] = 0; // the date ends here, whatever follows
    RadioInfo info = NewRadioInfo(year{2024} / month{3} / day{9}, "2024-03-09");
    const RadioInfo before = info;

    DecodeRadioInfo(image, info);
    EXPECT_EQ(info.InfoModelCode.value(), "RM40B");
    EXPECT_EQ(info.InfoBand, 2);
    EXPECT_EQ(info.InfoAreaCode.value(), "0086");
    // Nothing was written at 448, so the serial number's first byte is 0xFF and it decodes as
    // empty.
    EXPECT_EQ(info.SerialNumber.value(), "");
    EXPECT_EQ(info.ProductionDate, FixedText<16>::of("2023-05-01"));
    EXPECT_EQ(info.ManufactureCode.value(), "05-1-E-1");
    EXPECT_EQ(info.UserCode.value(), "001A");
    // The radio does not report these.
    EXPECT_EQ(info.FirmwareVersion, before.FirmwareVersion);
    EXPECT_EQ(info.MaintenanceDate, before.MaintenanceDate);
    EXPECT_EQ(info.SellDate, before.SellDate);
    EXPECT_FALSE(before.ReadFromRadio);
    EXPECT_TRUE(info.ReadFromRadio);
}

TEST(DecodeRadioInfo, TextEndsAtZeroOrFF) {
    const struct {
        std::array<uint8_t, 4> area;
        const char* want;
    } cases[] = {
        {{'1', '2', 0x00, '4'}, "12"},
        {{'1', 0xFF, '3', '4'}, "1"},
        {{'1', '2', '3', '4'}, "1234"},
        {{0x00, '2', '3', '4'}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        RadioImage image;
        image.fill(0xFF);
        // The user code occupies 488..491 and stops at the first 0 or 0xFF. With neither present,
        // all four characters are kept.
        std::copy(c.area.begin(), c.area.end(), image.begin() + 488);
        RadioInfo info;
        DecodeRadioInfo(image, info);
        EXPECT_EQ(info.UserCode, FixedText<4>::of(c.want));
    }
}

TEST(MergeRadioFlags, AFlagOnceSetStaysSet) {
    using Flags = std::array<int16_t, 3>;
    const struct {
        Flags before;
        uint8_t radio;
        Flags after;
    } cases[] = {
        {{0, 0, 0}, 0x05, {1, 0, 1}},
        {{1, 1, 0}, 0x00, {1, 1, 0}},
        {{0, 1, 0}, 0x07, {1, 1, 1}},
        {{0, 0, 0}, 0xF8, {0, 0, 0}}, // higher bits are not ours
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.radio});
        RadioImage image{};
        image[432] = c.radio;
        Flags flags = c.before;
        // Bit 0 of byte 432 sets flags[0], bit 1 sets flags[1] and bit 2 sets flags[2], so 0x05
        // sets the first and third. A clear bit leaves its flag as it was, and bits 3..7 are
        // ignored.
        MergeRadioFlags(image, flags);
        EXPECT_EQ(flags, c.after);
    }
}

} // namespace
} // namespace orvik
