/*
 * Tests LanguageText and LanguageSection against a test app's language files. Number ranges pick
 * the INI section, and the current language file is the one read. Missing keys or files read as
 * empty, and every number in use exists in both files. Long values are cut to 254 bytes without
 * splitting a UTF-8 character.
 */
#include "text/language_text.h"

#include "platform/ini_file.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(LanguageText, SectionFollowsTheNumber) {
    // The ranges run 0–8999 OTHER, 9000–9999 Msg, 10000–29999 CHBatch, and 30000 and up Others.
    // The pairs test both edges of each range.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "OTHER"},       {8999, "OTHER"},    {9000, "Msg"},     {9999, "Msg"},
        {10000, "CHBatch"}, {29999, "CHBatch"}, {30000, "Others"}, {2000000, "Others"}};
    for (const auto& [n, section] : cases)
        EXPECT_STREQ(LanguageSection(n), section) << n;
}

TEST(LanguageText, ReadsTheCurrentLanguageFile) {
    test::TestApp app;
    EXPECT_EQ(LanguageText(app.ctx.folder, app.ctx.lang, 9061), "Version of this program:");
    EXPECT_EQ(LanguageText(app.ctx.folder, app.ctx.lang, 15044), "Low");
    app.ctx.lang.LanguageFile = "chinese.ini";
    EXPECT_EQ(LanguageText(app.ctx.folder, app.ctx.lang, 9061), "本程序的版本：");
    EXPECT_EQ(LanguageText(app.ctx.folder, app.ctx.lang, 29000), "批信道编辑");
}

TEST(LanguageText, MissingKeysAndFilesReadEmpty) {
    test::TestApp app;
    // 9059 is absent from Msg, and 31000 is absent from Others. Both read as "" rather than
    // failing.
    EXPECT_EQ(LanguageText(app.ctx.folder, app.ctx.lang, 9059), "");
    EXPECT_EQ(LanguageText(app.ctx.folder, app.ctx.lang, 31000), "");
    app.ctx.lang.LanguageFile = "klingon.ini";
    EXPECT_EQ(LanguageText(app.ctx.folder, app.ctx.lang, 9061), "");
}

// Every number the program asks for is present in both languages.
TEST(LanguageText, BothFilesHoldEveryNumberInUse) {
    test::TestApp app;
    std::vector<int32_t> numbers = {9060, 9061, 9062, 9063};
    for (int32_t n = 15030; n <= 15051; ++n)
        numbers.push_back(n);
    for (int32_t n = 29000; n <= 29031; ++n)
        numbers.push_back(n);
    for (int32_t n : {29040, 29041, 29042, 29043, 29045, 29046, 29099})
        numbers.push_back(n);
    for (const char* file : {"english.ini", "chinese.ini"}) {
        app.ctx.lang.LanguageFile = file;
        for (int32_t n : numbers)
            EXPECT_NE(LanguageText(app.ctx.folder, app.ctx.lang, n), "") << file << " " << n;
    }
}

TEST(LanguageText, LongValuesAreCutAt254BytesOnACharacterBoundary) {
    test::TestApp app;
    const auto file = app.ctx.folder.language("long.ini");
    ini::Write(file, "Msg", "9100", std::string(300, 'x'));
    // The value has a zero byte after "a", so the read text stops there and only "a" comes back.
    ini::Write(file, "Msg", "9101", "a" + std::string(120, '\0') + "tail");
    std::string chinese;
    for (int i = 0; i < 100; ++i)
        chinese += "中";
    ini::Write(file, "Msg", "9102", "x" + chinese);
    app.ctx.lang.LanguageFile = "long.ini";
    EXPECT_EQ(LanguageText(app.ctx.folder, app.ctx.lang, 9100), std::string(254, 'x'));
    EXPECT_EQ(LanguageText(app.ctx.folder, app.ctx.lang, 9101), "a");
    // "中" takes 3 bytes in UTF-8. "x" plus 84 characters is 253 bytes, and an 85th character would
    // reach 256, past 254. So the cut falls at 253 bytes, which is chinese.substr(0, 252).
    EXPECT_EQ(LanguageText(app.ctx.folder, app.ctx.lang, 9102), "x" + chinese.substr(0, 252));
}

} // namespace
} // namespace orvik
