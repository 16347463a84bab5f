#include "codeplug/tone_codec.h"

#include "codeplug/number_text.h"
#include "codeplug/tone_lists.h"

#include <gtest/gtest.h>

#include <string>

namespace orvik {
namespace {

constexpr const char* kNone = "None";

struct TextToCode {
    const char* text;
    const char* code;
};

TEST(ToneTextToCode, EncodesEveryKindOfName) {
    for (const auto& [text, code] : {
             // Worked examples: 88.5 is entry 8 of the CTCSS list, so it encodes as 01 then 08.
             // D765I is entry 115 (0x73) of the inverted list, giving 0373. For 67.5, 675 tenths
             // is 0x2A3, which on top of 0x8000 gives 82A3.
             TextToCode{"88.5", "0108"},
             TextToCode{"67.0", "0100"},
             TextToCode{"254.1", "0131"},
             TextToCode{"D023N", "0201"},
             TextToCode{"D023I", "0301"},
             TextToCode{"D765I", "0373"},
             TextToCode{"None", "FFFF"},
             // Unlisted tones travel as tenths of Hz.
             TextToCode{"67.5", "82A3"},
             TextToCode{"50", "81F4"},
             TextToCode{"260", "8A28"},
             // A listed tone typed without its decimal is not the listed name.
             TextToCode{"100", "83E8"},
             TextToCode{"67", "829E"},
             // Outside 50.0 .. 260.0 Hz the nearest end of the list is taken.
             TextToCode{"45", "0100"},
             TextToCode{"-88.5", "0100"},
             TextToCode{"300", "0131"},
             TextToCode{"260.1", "0131"},
             TextToCode{"1e300", "0131"},
             // An unknown DCS name falls back to D017 of its polarity.
             TextToCode{"D999N", "0200"},
             TextToCode{"I", "0300"},
         })
        EXPECT_EQ(ToneTextToCode(text, kNone), code) << text;
}

TEST(ToneTextToCode, GivesNothingForTextThatCannotBeATone) {
    // Each of these gives an empty code: lowercase names, none spelled differently from the
    // caller's text, a DCS name without polarity, non-finite or overflowing numbers, and hex
    // notation.
    for (const char* text :
         {"", "abc", "d023n", "none", "OFF", "D023", "nan", "inf", "1e999", "0x10"})
        EXPECT_EQ(ToneTextToCode(text, kNone), "") << text;
}

TEST(ToneTextToCode, NoneIsTheCurrentLanguagesText) {
    // The none text is compared exactly with the second argument, so only that spelling yields
    // FFFF.
    EXPECT_EQ(ToneTextToCode("无", "无"), "FFFF");
    EXPECT_EQ(ToneTextToCode("None", "无"), "");
    EXPECT_EQ(ToneTextToCode("OFF", "OFF"), "FFFF");
}

TEST(ToneListIndex, FindsNamesInTheirOwnSectionOnly) {
    struct Case {
        ToneSection section;
        const char* name;
        int index;
    };
    for (const auto& [section, name, index] : {
             // Indexes are zero-based within each section. A name from another section, or text
             // that is no number, gives 0, the same result as the first entry. A CTCSS number that
             // is not a listed name, such as 88.50, comes back as its value in tenths: 885.
             Case{ToneSection::Ctcss, "67.0", 0},
             Case{ToneSection::Ctcss, "88.5", 8},
             Case{ToneSection::Ctcss, "254.1", 49},
             Case{ToneSection::Ctcss, "88.50", 885},
             Case{ToneSection::Ctcss, "abc", 0},
             Case{ToneSection::DcsNormal, "D023N", 1},
             Case{ToneSection::DcsNormal, "D765N", 115},
             Case{ToneSection::DcsNormal, "D023I", 0},
             Case{ToneSection::DcsInverted, "D754I", 114},
             Case{ToneSection::DcsInverted, "D754N", 0},
             Case{ToneSection::Ctcss, "D023N", 0},
             // Absurd numbers stay within an int instead of overflowing.
             Case{ToneSection::Ctcss, "1e300", 1'000'000'000},
             Case{ToneSection::Ctcss, "-1e300", -1'000'000'000},
         })
        EXPECT_EQ(ToneListIndex(section, name), index) << name;
}

TEST(ToneCodeToText, ShowsEveryKindOfCode) {
    struct Case {
        const char* code;
        const char* text;
    };
    for (const auto& [code, text] : {
             // Decoding also accepts high byte 00 as a CTCSS index. It takes codes from 0x8000 up
             // as tenths shown with one decimal, even below 50 Hz (8005 gives 0.5), and accepts
             // hex digits in either case.
             Case{"FFFF", "None"},
             Case{"0108", "88.5"},
             Case{"0008", "88.5"}, // high byte 00, as read from a radio
             Case{"0131", "254.1"},
             Case{"0209", "D050N"},
             Case{"0309", "D050I"},
             Case{"0373", "D765I"},
             Case{"8297", "66.3"},
             Case{"83E8", "100.0"},
             Case{"829E", "67.0"},
             Case{"8005", "0.5"},
             Case{"82a3", "67.5"},
         })
        EXPECT_EQ(ToneCodeToText(code, kNone), text) << code;
}

// 0132 is one past the 50 CTCSS entries (indexes 0 to 0x31). 0274 and 0374 are one past the 116
// DCS entries (indexes 0 to 0x73). Codes of the wrong length, or with non-hex digits, signs,
// prefixes or spaces, also give empty text.
TEST(ToneCodeToText, ShowsNothingForACodeThatNamesNoTone) {
    // An index past its family's list used to read on into the next family's names.
    for (const char* code : {"0132", "0140", "0199", "0274", "02FF", "0374", "03FF", "", "108",
                             "01080", "01G8", "-108", "0x08", "01 8"})
        EXPECT_EQ(ToneCodeToText(code, kNone), "") << code;
}

TEST(ToneCodes, EveryChoiceRoundTrips) {
    // The choice list holds the none text and then every listed name, so this test covers every
    // entry of every family.
    const auto list = ToneChoiceList(kNone);
    for (const auto& entry : list)
        EXPECT_EQ(ToneCodeToText(ToneTextToCode(entry, kNone), kNone), entry);
}

TEST(ToneCodes, EveryTenthOfAHertzInRangeRoundTrips) {
    // Covers 2101 values from 50.0 to 260.0 Hz. Listed tones take their list code and the rest
    // take tenths, and each must decode back to the same text. The ASSERT stops the loop at the
    // first value that gets no four-digit code.
    for (int tenths = 500; tenths <= 2600; ++tenths) {
        const std::string text = FormatFixed(tenths / 10.0, 1, 1);
        const std::string code = ToneTextToCode(text, kNone);
        ASSERT_EQ(code.size(), 4u) << text;
        EXPECT_EQ(ToneCodeToText(code, kNone), text) << code;
    }
}

} // namespace
} // namespace orvik
