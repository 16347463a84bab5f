/*
 * Checks the tone tables. CTCSS entries parse as numbers written with exactly one decimal and rise
 * strictly. DCS codes are three octal digits rising as text. The choice list holds 283 entries:
 * the none text, 50 CTCSS tones, then 116 normal and 116 inverted DCS names.
 */
#include "codeplug/tone_lists.h"

#include "codeplug/number_text.h"

#include <gtest/gtest.h>

#include <string>

namespace orvik {
namespace {

TEST(ToneLists, CtcssTonesAscendWithOneDecimal) {
    for (std::size_t i = 0; i < kCtcssTones.size(); ++i) {
        const auto hz = ParseNumber(kCtcssTones[i]);
        ASSERT_TRUE(hz) << i;
        EXPECT_EQ(FormatFixed(*hz, 1, 1), kCtcssTones[i]);
        if (i > 0) {
            EXPECT_GT(*hz, *ParseNumber(kCtcssTones[i - 1])) << kCtcssTones[i];
        }
    }
}

TEST(ToneLists, DcsCodesAreAscendingOctal) {
    for (std::size_t i = 0; i < kDcsCodes.size(); ++i) {
        const std::string code(kDcsCodes[i]);
        ASSERT_EQ(code.size(), 3u);
        EXPECT_EQ(code.find_first_not_of("01234567"), std::string::npos) << code;
        if (i > 0) {
            // Three-digit strings of equal length compare like the numbers they spell, so text
            // order is numeric order here.
            EXPECT_GT(code, std::string(kDcsCodes[i - 1]));
        }
    }
}

TEST(ToneLists, ChoiceListHoldsNoneThenEachFamilyInOrder) {
    const auto list = ToneChoiceList("OFF");
    ASSERT_EQ(list.size(), 283u);
    struct Entry {
        std::size_t index;
        const char* text;
    };
    for (const auto& [index, text] :
         {Entry{0, "OFF"}, Entry{1, "67.0"}, Entry{9, "88.5"}, Entry{50, "254.1"},
          Entry{51, "D017N"}, Entry{52, "D023N"}, Entry{60, "D050N"}, Entry{166, "D765N"},
          Entry{167, "D017I"}, Entry{282, "D765I"}})
        EXPECT_EQ(list[index], text) << index;
    EXPECT_EQ(ToneChoiceList("无").front(), "无");
}

} // namespace
} // namespace orvik
