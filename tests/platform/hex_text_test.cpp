/*
 * Checks that HexText writes a value in upper-case hexadecimal, padded with leading zeros to at
 * least the digit count asked.
 */
#include "platform/hex_text.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(HexText, UpperCaseDigitsPaddedToTheWidthAsked) {
    const struct {
        uint32_t value;
        int digits;
        const char* text;
    } cases[] = {
        {0, 1, "0"},
        {0xA, 1, "A"},
        {0xA, 2, "0A"},
        {0x400, 1, "400"},
        {0x108, 4, "0108"},
        {0x82A3, 4, "82A3"},
        {0x12345, 4, "12345"}, // a wider value is never cut
        {static_cast<uint32_t>(-1), 4, "FFFFFFFF"},
    };
    // The width is a minimum: 0x12345 needs five digits, so asking four gives all five, and -1
    // cast to 32 bits gives eight.
    for (const auto& c : cases)
        EXPECT_EQ(HexText(c.value, c.digits), c.text) << c.value << " in " << c.digits;
}

} // namespace
} // namespace orvik
