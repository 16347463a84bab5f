/*
 * Checks the key function helpers, which map between the list positions a user sees and the
 * function codes a key stores, give each code its English or Chinese text, and keep the alert
 * function off the keys while the companion settings forbid it. The fixture loads the main texts
 * and holds one language state left at its default, which the checks read as English, and one set
 * to Chinese.
 */
#include "editors/key_functions.h"

#include "app/texts.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

struct KeyFunctions : ::testing::Test {
    Texts texts;
    LanguageState english, chinese;
    KeyFunctions() {
        LoadMainTexts(texts);
        chinese.LanguageIndex = kChinese;
    }
};

TEST_F(KeyFunctions, ListPositionToCodeAndText) {
    // Positions 0 to 7 equal their codes, while positions 8 to 11 skip codes 8 to 10 and 14, so
    // position 8 holds code 11 and position 11 holds code 15.
    const struct {
        int position;
        int16_t code;
        const char *english, *chinese;
    } cases[] = {
        {0, 0, "None", "无"},
        {1, 1, "Squelch Off", "取消静噪"},
        {2, 2, "CTCSS/DCS OFF", "监听"},
        {7, 7, "Check Power", "电池电量查询"},
        {8, 11, "Call 1", "呼叫1"},
        {9, 12, "Call 2", "呼叫2"},
        {10, 13, "Power Change", "功率切换"},
        {11, 15, "Alert Key", "报警键"},
    };
    const auto en = KeyListEntries(texts.keys, english);
    const auto zh = KeyListEntries(texts.keys, chinese);
    ASSERT_EQ(en.size(), 12u);
    ASSERT_EQ(zh.size(), 12u);
    for (const auto& c : cases) {
        EXPECT_EQ(KeyCodeAt(c.position), c.code);
        EXPECT_EQ(KeyShownPosition(c.code), c.position);
        EXPECT_EQ(en[static_cast<std::size_t>(c.position)], c.english);
        EXPECT_EQ(zh[static_cast<std::size_t>(c.position)], c.chinese);
        EXPECT_EQ(KeyValueText(c.code, texts.keys, english), c.english);
    }
}

// 255 and the functions no list offers show "None", and so does whatever a file may hold
// beyond the table, without reaching outside it.
TEST_F(KeyFunctions, CodesWithoutAnEntryShowNone) {
    // Both int16_t extremes are included, so the lookup must check its range before it indexes the
    // table.
    for (const int16_t code : {255, 8, 9, 10, 14, 16, 254, 256, -1, -32768, 32767}) {
        EXPECT_EQ(KeyShownPosition(code), 0) << code;
        EXPECT_EQ(KeyValueText(code, texts.keys, chinese), "无") << code;
    }
}

TEST_F(KeyFunctions, AlertKeyOnlyWhileAllowed) {
    const struct {
        int16_t alertAllowed;
        int16_t chosenAlert;
        std::array<int16_t, 4> before, after;
        bool changed;
    } cases[] = {
        {0, 0, {15, 1, 15, 255}, {0, 1, 0, 255}, true},
        {0, 0, {11, 1, 255, 8}, {11, 1, 255, 8}, false},
        {1, 15, {15, 1, 15, 255}, {15, 1, 15, 255}, false},
        {2, 15, {15, 15, 15, 15}, {15, 15, 15, 15}, false},
    };
    for (const auto& c : cases) {
        // The first companion field gates the alert key: when it is 0, each key holding 15 is set
        // to 0, ApplyAlertLock reports true and position 11 yields 0 instead of 15; in every case
        // here position 8 yields 11.
        const CompanionSettings companion{c.alertAllowed, 1, 0};
        KeyAssignment keys{c.before};
        EXPECT_EQ(ApplyAlertLock(keys, companion), c.changed) << c.alertAllowed;
        EXPECT_EQ(keys.Key, c.after) << c.alertAllowed;
        EXPECT_EQ(KeyCodeChosen(11, companion), c.chosenAlert) << c.alertAllowed;
        EXPECT_EQ(KeyCodeChosen(8, companion), 11) << c.alertAllowed;
    }
}

} // namespace
} // namespace orvik
