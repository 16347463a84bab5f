/*
 * Checks the text rules behind the test-data boxes. TestDataBoxText and TestDataBoxValue convert
 * between int16 values and upper-case hex, SettledTestDataText limits a typed string to an item's
 * range, and TestDataBoxChar accepts or rejects each typed character.
 */
#include "testdata/test_data_box.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(TestDataBox, ShowsEveryValueSoThatItReadsBackTheSame) {
    // Covers all 65536 values; ASSERT stops at the first one that does not come back unchanged.
    for (int v = -32768; v <= 32767; ++v) {
        const auto value = static_cast<int16_t>(v);
        ASSERT_EQ(TestDataBoxValue(TestDataBoxText(value)), value) << v;
    }
    EXPECT_EQ(TestDataBoxText(0x0500), "500");
    EXPECT_EQ(TestDataBoxText(-5), "FFFB");
    EXPECT_EQ(TestDataBoxText(0), "0");
}

TEST(TestDataBox, TextSettlesByTheItemsRange) {
    struct Case {
        int item;
        const char* typed;
        const char* settled;
    };
    // Text worth more than 7FFF, such as "8000" or "FFFFFFFFFFFF", settles to 0 rather than to the
    // item's top. "7FFF" in item 3 still settles to 400. Empty text and text without hex digits
    // ("G") settle to "0", and lower-case letters come back upper-case.
    const Case cases[] = {
        {0, "", "0"},       {0, "0A", "A"},          {0, "FF", "FF"},          {0, "100", "FF"},
        {1, "10A", "FF"},   {3, "500", "400"},       {3, "400", "400"},        {3, "401", "400"},
        {8, "0100", "100"}, {8, "3FF", "3FF"},       {3, "7FFF", "400"},       {3, "8000", "0"},
        {0, "8000", "0"},   {0, "00000000001", "1"}, {0, "FFFFFFFFFFFF", "0"}, {0, "G", "0"},
        {0, "a", "A"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SettledTestDataText(c.item, c.typed), c.settled) << c.item << " " << c.typed;
}

TEST(TestDataBox, TypedCharacters) {
    // Hex digits are kept, lower-case letters are upper-cased, and every other character is
    // rejected with an empty optional.
    const std::pair<char, std::optional<char>> cases[] = {
        {'0', '0'}, {'9', '9'}, {'A', 'A'}, {'F', 'F'}, {'a', 'A'}, {'f', 'F'},
        {'G', {}},  {'g', {}},  {' ', {}},  {'-', {}},  {'x', {}},  {'.', {}},
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(TestDataBoxChar(typed), kept) << typed;
}

} // namespace
} // namespace orvik
