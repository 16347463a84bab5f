/*
 * Checks the DTMF value helpers: the option lists and how stored numbers pick an entry, the swap
 * between the * and # a user types and the E and F held in the plug, filtering of typed text,
 * space padding of fixed texts, and how memory rows are read from and written to the plug's memory
 * list. Each memory carries its own number, so a row is found by that number rather than by slot,
 * and DtmfMemoryCount limits which slots count.
 */
#include "editors/dtmf_values.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

// Copies all 16 bytes, padding and NULs included, so a check sees what the field holds past its
// text.
std::string Bytes(const FixedText<16>& t) {
    return std::string(t.bytes.data(), t.bytes.size());
}

TEST(DtmfValues, ListsAndTheirValues) {
    EXPECT_EQ(DtmfSpeedEntries().front(), "50");
    EXPECT_EQ(DtmfSpeedEntries().size(), 10u);
    EXPECT_EQ(DtmfSpeedEntries().back(), "500");
    // The off text is passed in so each language supplies its own, as the Chinese call for the
    // digit tone list shows.
    const auto delays = FirstDigitDelayEntries("Off");
    ASSERT_EQ(delays.size(), 26u);
    EXPECT_EQ(delays[1], "100");
    EXPECT_EQ(delays[25], "2500");
    EXPECT_EQ(DigitToneEntries("关"), (std::vector<std::string>{"关", "100", "500", "1000"}));
    // Each D Code entry joins its number with the given unit, so entry 3 with unit 秒 reads 3秒.
    const auto dCode = DCodeAssignmentEntries("D Code", "s");
    ASSERT_EQ(dCode.size(), 17u);
    EXPECT_EQ(dCode[1], "1s");
    EXPECT_EQ(dCode[16], "16s");
    EXPECT_EQ(DCodeAssignmentEntries("D 码", "秒")[3], "3秒");
    const auto reset = AutoResetTimerEntries("Off");
    ASSERT_EQ(reset.size(), 16u);
    EXPECT_EQ(reset[15], "15");
}

TEST(DtmfValues, FirstDigitDelayOffStoresZeroAndUnknownValuesShowOff) {
    const struct {
        // Stored values 0 to 25 show their own index; anything outside that, such as 26, 255 or
        // -3, shows entry 0, the off entry.
        int stored, shown;
    } cases[] = {{0, 0}, {1, 1}, {10, 10}, {25, 25}, {26, 0}, {255, 0}, {-3, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(FirstDigitDelayIndexShown(c.stored), c.shown) << c.stored;
    // Index and stored value coincide, so entry 25, which shows 2500, stores 25.
    EXPECT_EQ(FirstDigitDelayOfIndex(0), 0);
    EXPECT_EQ(FirstDigitDelayOfIndex(25), 25); // "2500"
}

TEST(DtmfValues, GroupCodes) {
    const auto entries = GroupCodeEntries("Off");
    // Value 255 is off, A to D are 10 to 13, * is 14 and # is 15, the same numbers DtmfSymbolValue
    // gives below.
    const struct {
        const char* text;
        int value;
    } cases[] = {{"Off", 255}, {"A", 10}, {"B", 11}, {"C", 12}, {"D", 13}, {"#", 15}, {"*", 14}};
    for (const auto& c : cases) {
        const int index = GroupCodeIndexShown(c.value);
        EXPECT_EQ(entries[static_cast<std::size_t>(index)], c.text);
        EXPECT_EQ(GroupCodeOfIndex(index), c.value) << c.text;
    }
    // Values without an entry, digits 0 to 9 included, fall back to index 0, the off entry.
    for (int noEntry : {0, 9, 16, 254, -1})
        EXPECT_EQ(GroupCodeIndexShown(noEntry), 0) << noEntry;
}

TEST(DtmfValues, SymbolValues) {
    // Only upper-case A to D count as letters; E, F, lower case and space give -1.
    const struct {
        char symbol;
        int value;
    } cases[] = {{'0', 0},  {'9', 9},  {'A', 10}, {'D', 13}, {'*', 14},
                 {'#', 15}, {'E', -1}, {'F', -1}, {'a', -1}, {' ', -1}};
    for (const auto& c : cases)
        EXPECT_EQ(DtmfSymbolValue(c.symbol), c.value) << c.symbol;
}

TEST(DtmfValues, StarAndHashAreHeldAsEAndF) {
    // Each case runs in both directions, so the swap must stay a round trip, including for the
    // empty text.
    const struct {
        const char *stored, *shown;
    } cases[] = {
        {"12AEF", "12A*#"}, {"", ""}, {"EEFF", "**##"}, {"0123456789ABCD", "0123456789ABCD"}};
    for (const auto& c : cases) {
        EXPECT_EQ(DtmfShown(c.stored), c.shown);
        EXPECT_EQ(DtmfStored(c.shown), c.stored);
    }
}

TEST(DtmfValues, OnlyDtmfSymbolsOrDigitsAreKept) {
    // Lower-case a to d are raised to upper case, E and F are dropped because only * and # stand
    // for them, and bytes above ASCII are dropped.
    const struct {
        const char *text, *dtmf, *digits;
    } cases[] = {
        {"12a*#", "12A*#", "12"},
        {"abcdefg", "ABCD", ""},
        {"1 2-3\t4\x7F", "1234", "1234"},
        {"\xE4\xB8\xAD"
         "5",
         "5", "5"}, // composed text above ASCII
        {"EF*#", "*#", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DtmfKept(c.text), c.dtmf) << c.text;
        EXPECT_EQ(DigitsKept(c.text), c.digits) << c.text;
    }
}

TEST(DtmfValues, SelfIdNeedsThreeDigits) {
    EXPECT_FALSE(SelfIdValid(""));
    EXPECT_FALSE(SelfIdValid("12"));
    EXPECT_TRUE(SelfIdValid("123"));
    EXPECT_TRUE(SelfIdValid("1234567890"));
}

TEST(DtmfValues, SettingsTextsArePaddedWithSpaces) {
    // The field starts with longer old text, so the check shows every byte past the new text is
    // overwritten with spaces, while value() returns the text without them.
    FixedText<16> field = FixedText<16>::of("OLD-TEXT-LONGER");
    StorePadded(field, "12AEF");
    EXPECT_EQ(Bytes(field), "12AEF" + std::string(11, ' '));
    EXPECT_EQ(field.value(), "12AEF");
    FixedText<10> id;
    StorePadded(id, "000");
    EXPECT_EQ(std::string(id.bytes.data(), 10), "000       ");
}

TEST(DtmfValues, MemoriesGoToTheRowOfTheirNumber) {
    CodePlug plug;
    plug.DtmfMemoryCount = 3;
    // Numbers pick the cell: number 5 lands in cells[4] and number 1 in cells[0], while the slot
    // past the count, numbered 2, must leave cells[1] empty.
    plug.DtmfMemories[0] = {5, FixedText<16>::of("12EF")};
    plug.DtmfMemories[1] = {1, FixedText<16>::of("9")};
    plug.DtmfMemories[2] = {17, FixedText<16>::of("7")}; // a number no row has
    plug.DtmfMemories[3] = {2, FixedText<16>::of("beyond the count")};
    const auto cells = DtmfMemoryCells(plug);
    EXPECT_EQ(cells[4], "12*#");
    EXPECT_EQ(cells[0], "9");
    EXPECT_EQ(cells[1], "");
}

TEST(DtmfValues, StoringARow) {
    const auto memory = [](int n, const char* digits) {
        return DtmfMemory{static_cast<int16_t>(n), FixedText<16>::of(digits)};
    };
    const struct {
        const char* what;
        int row;
        const char* shown;
        std::vector<DtmfMemory> after;
    } cases[] = {
        {"typing in an empty row appends",
         5,
         "1*#",
         {memory(3, "1"), memory(9, "2"), memory(4, "3"), memory(5, "1EF")}},
        {"a visit of an empty row creates nothing",
         6,
         "",
         {memory(3, "1"), memory(9, "2"), memory(4, "3")}},
        {"clearing deletes and the later move up", 9, "", {memory(3, "1"), memory(4, "3")}},
        {"new digits replace", 4, "AB", {memory(3, "1"), memory(9, "2"), memory(4, "AB")}},
    };
    // Each case starts from the same three memories numbered 3, 9 and 4 in slot order, so the
    // results show that new rows append at the end, replacements keep their slot and a deletion
    // closes the gap.
    for (const auto& c : cases) {
        CodePlug plug;
        plug.DtmfMemoryCount = 3;
        plug.DtmfMemories[0] = memory(3, "1");
        plug.DtmfMemories[1] = memory(9, "2");
        plug.DtmfMemories[2] = memory(4, "3");
        StoreDtmfMemory(plug, c.row, c.shown);
        ASSERT_EQ(plug.DtmfMemoryCount, static_cast<int16_t>(c.after.size())) << c.what;
        for (std::size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(plug.DtmfMemories[i], c.after[i]) << c.what << " entry " << i;
    }
}

// A 16-byte field holds 16 symbols with no terminator; shorter text gets a NUL after it and spaces
// after that, as the bytes stored for 12 show.
TEST(DtmfValues, SixteenSymbolsAreStoredWithoutNulFifteenWithOne) {
    CodePlug plug;
    StoreDtmfMemory(plug, 1, "0123456789ABCD*#");
    EXPECT_EQ(Bytes(plug.DtmfMemories[0].Digits), "0123456789ABCDEF");
    StoreDtmfMemory(plug, 1, "0123456789ABCD*");
    EXPECT_EQ(Bytes(plug.DtmfMemories[0].Digits), std::string("0123456789ABCDE\0", 16));
    StoreDtmfMemory(plug, 1, "12");
    EXPECT_EQ(Bytes(plug.DtmfMemories[0].Digits), std::string("12\0             ", 16));
}

TEST(DtmfValues, AFullListTakesNoSeventeenthMemory) {
    CodePlug plug;
    for (int n = 1; n <= 16; ++n)
        StoreDtmfMemory(plug, n, "1");
    // With number 16 gone, storing row 16 would need a new entry, and the count must stay at 16.
    plug.DtmfMemories[15].MemoryNumber = 7; // a file may repeat a number
    StoreDtmfMemory(plug, 16, "2");
    EXPECT_EQ(plug.DtmfMemoryCount, 16);
}

} // namespace
} // namespace orvik
