/*
 * Checks factory test data outside the dialog. It covers the marker file that turns test mode on,
 * and the .ted companion that a saved or opened document carries. It also covers packing the 16
 * items into the radio's 16-byte block and back, reading and naming .ted files, the dialog's
 * file-fault messages, and when the document counts its test data as valid. Each case works in its
 * own TempDir or TestApp folder, and LinkBench stands in for the virtual radio where a read or
 * write is needed.
 */
#include "codeplug/factory_test_data.h"

#include "files/data_file.h"
#include "files/new_document.h"
#include "platform/file_io.h"
#include "support/link_bench.h"
#include "support/plug_files.h"
#include "support/test_context.h"
#include "testdata/test_data_files.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>

namespace orvik {
namespace {

TEST(FactoryTestMode, MarkerFileDecides) {
    // The code must match exactly: lower case, one character short or one character extra all
    // fail. Trailing spaces and CR LF are accepted, and a missing or empty file leaves test mode
    // off.
    const std::string code = kTestModeAccessCode;
    std::string lower = code;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {std::nullopt, false},
        {code, true},
        {code + "   \r\n", true},
        {lower, false},
        {code.substr(0, code.size() - 1), false},
        {code + "X", false},
        {"", false},
    };
    for (const auto& [text, enabled] : cases) {
        // A fresh folder for each case, so one case's marker cannot affect the next.
        test::TempDir dir;
        if (text)
            test::WriteBytes(dir.path() / "TestData.ini",
                             std::vector<uint8_t>(text->begin(), text->end()));
        EXPECT_EQ(LoadTestMode(dir.path()), enabled) << text.value_or("no file");
    }
}

// In test mode, saving abc.dat also writes a 32-byte abc.ted, and a later test-data change makes
// the document count as changed.
TEST(FactoryTestMode, DataFilesCarryTheirTestDataInTestMode) {
    test::TestApp app;
    auto& f = app.ctx.doc.factory;
    f.TestModeEnabled = true;
    TakeTestData(f, {1, 2, 3, 1000, 5, 6, 7, 8, 513, 10, 11, 12, 13, 14, 0, 0});
    app.ctx.doc.working = test::SamplePlug();
    const auto file = app.root.path() / "abc.dat";
    ASSERT_TRUE(SaveDocument(app.ctx, file));
    EXPECT_EQ(std::filesystem::file_size(app.root.path() / "abc.ted"), 32u);
    EXPECT_TRUE(IsUnchanged(app.ctx.doc));
    f.TestData[0] = 99;
    EXPECT_FALSE(IsUnchanged(app.ctx.doc)) << "a test-data change counts in test mode";

    // The snapshot taken at saving is what opening the .dat must bring back from its companion.
    const auto saved = f.SavedTestData;
    f.TestData = {};
    ASSERT_TRUE(OpenDocument(app.ctx, file));
    EXPECT_EQ(f.TestData, saved);

    // With test mode off, test data is no longer compared, so changing it leaves the document
    // unchanged.
    f.TestModeEnabled = false;
    f.TestData[0] = 42;
    EXPECT_TRUE(IsUnchanged(app.ctx.doc)) << "outside test mode it is not compared";
}

} // namespace
} // namespace orvik

namespace orvik {
namespace {

// A 20-byte reply with four header bytes, the fourth being the length 16, followed by the block
// itself.
std::vector<uint8_t> replyWith(const std::array<uint8_t, 16>& block) {
    std::vector<uint8_t> frame(20);
    frame[0] = 'W';
    frame[1] = 0x01;
    frame[2] = 0xF0;
    frame[3] = 16;
    std::copy(block.begin(), block.end(), frame.begin() + 4);
    return frame;
}

// Decoding a reply and packing it again gives the same block back. Two-byte items sit at bytes 3
// and 4 (item 3) and 9 and 10 (item 8), high byte first.
TEST(TestDataBlock, WhatARadioHoldsGoesBackUnchanged) {
    const std::array<uint8_t, 16> blocks[] = {
        {},
        {0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
         0xFF},
        {0x80, 0x40, 0x41, 0x05, 0x00, 0x7A, 0x7B, 0x90, 0x91, 0x04, 0x01, 0x22, 0x33, 0x44, 0x55,
         0x66},
        {1, 2, 3, 0x04, 0x00, 5, 6, 7, 8, 0x03, 0xE8, 9, 10, 11, 12, 13},
    };
    for (const auto& block : blocks)
        EXPECT_EQ(PackTestBlock(DecodeTestBlock(replyWith(block))), block)
            << "item 3 = " << int(block[3]) << "," << int(block[4]);

    // A high byte with bit 7 set reads as 0: the low byte alone comes back.
    const std::array<uint8_t, 16> marked{1, 2, 3, 0x85, 0x44, 5, 6, 7, 8, 0xC1, 0x02};
    const auto packed = PackTestBlock(DecodeTestBlock(replyWith(marked)));
    EXPECT_EQ(std::vector<uint8_t>(packed.begin() + 3, packed.begin() + 5),
              (std::vector<uint8_t>{0x00, 0x44}));
    EXPECT_EQ(std::vector<uint8_t>(packed.begin() + 9, packed.begin() + 11),
              (std::vector<uint8_t>{0x00, 0x02}));
}

// Packing clamps each value only to what its bytes hold. The two-byte items take 0x7FFF unchanged
// and turn -1 into 00 00. One-byte items turn 300 into FF and -3 into 00.
TEST(TestDataBlock, ValuesAreLimitedOnlyToWhatTheirBytesHold) {
    struct Case {
        std::size_t item;
        int16_t value;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {3, 0x0500, {0x05, 0x00}}, {3, 0x7FFF, {0x7F, 0xFF}}, {3, -1, {0x00, 0x00}},
        {8, 1024, {0x04, 0x00}},   {0, 300, {0xFF}},          {0, -3, {0x00}},
        {13, 255, {0xFF}},
    };
    for (const auto& c : cases) {
        TestItems items{};
        items[c.item] = c.value;
        const auto block = PackTestBlock(items);
        // Items 3 and 8 take two bytes, so each later item moves one byte further. For example,
        // item 8 starts at byte 9 and item 13 at byte 15.
        const std::size_t at = c.item <= 3 ? c.item : c.item <= 8 ? c.item + 1 : c.item + 2;
        EXPECT_EQ(std::vector<uint8_t>(block.begin() + at, block.begin() + at + c.bytes.size()),
                  c.bytes)
            << "item " << c.item << " = " << c.value;
    }
}

TEST(TestDataFile, CompanionNameReplacesTheExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"radio.dat", "radio.ted"},     {"/data/radio.dat", "/data/radio.ted"},
        {"orders/ab", "orders/ab.ted"}, {"radios/x", "radios/x.ted"},
        {"a.b/radio", "a.b/radio.ted"}, {"dir/radio.v2.dat", "dir/radio.v2.ted"},
        {"RADIO.DAT", "RADIO.ted"},     {"dir/.dat", "dir/.ted"},
    };
    // The last extension is replaced whatever its case, and ".ted" is added when there is none. A
    // dot in a folder name does not count, and "dir/.dat" becomes "dir/.ted".
    for (const auto& [data, ted] : cases)
        EXPECT_EQ(TedPath(data).string(), ted) << data;
}

TEST(TestDataFile, OnlyThirtyTwoBytesAreTestData) {
    test::TempDir dir;
    const std::pair<std::size_t, TedRead> cases[] = {
        {32, TedRead::Ok},        {0, TedRead::WrongSize},    {31, TedRead::WrongSize},
        {33, TedRead::WrongSize}, {2019, TedRead::WrongSize},
    };
    for (const auto& [size, expected] : cases) {
        const auto file = dir.path() / ("t" + std::to_string(size) + ".ted");
        std::vector<uint8_t> bytes(size);
        // Byte i holds i + 1, so a file that is taken gives item 0 = 0x0201: low byte first.
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<uint8_t>(i + 1);
        test::WriteBytes(file, bytes);
        TestItems items{};
        items[0] = 77;
        EXPECT_EQ(ReadTedFile(file, items), expected) << size;
        // A file of the wrong size leaves the items untouched, so item 0 keeps its 77.
        EXPECT_EQ(items[0], expected == TedRead::Ok ? 0x0201 : 77) << size;
    }
    TestItems items{};
    EXPECT_EQ(ReadTedFile(dir.path() / "missing.ted", items), TedRead::Unreadable);
}

// An erased block (all 0xFF) or an empty one holds no calibration: taken as one, it would go
// to the radio as zeros. Only the items a radio takes count; the padding may hold anything.
TEST(TestDataFile, ErasedOrEmptyFilesAreNoTestData) {
    test::TempDir dir;
    // filled(b, from, rest) gives 32 bytes: the first `from` are b and the rest are `rest`.
    const auto filled = [](uint8_t b, std::size_t from, uint8_t rest) {
        std::vector<uint8_t> bytes(32, b);
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(), rest);
        return bytes;
    };
    // The radio takes the first 28 bytes (items 0 to 13); bytes 28 to 31 are padding. With 27
    // bytes of 0xFF, item 13 reads 0x00FF, which is neither erased nor empty, so the file is
    // taken.
    const std::pair<std::vector<uint8_t>, TedRead> cases[] = {
        {filled(0xFF, 32, 0), TedRead::Blank},    {filled(0x00, 32, 0), TedRead::Blank},
        {filled(0xFF, 28, 0x00), TedRead::Blank}, {filled(0xFF, 27, 0x00), TedRead::Ok},
        {filled(0x00, 1, 0x01), TedRead::Ok},
    };
    for (const auto& [bytes, expected] : cases) {
        test::WriteBytes(dir.path() / "x.ted", bytes);
        TestItems items{};
        items[0] = 77;
        EXPECT_EQ(ReadTedFile(dir.path() / "x.ted", items), expected);
        // The items stay untouched exactly when the file is found Blank.
        EXPECT_EQ(items[0] == 77, expected == TedRead::Blank);
    }
}

// The dialog's file faults keep their first line and name the file and the cause, in both
// languages; nothing is taken or replaced.
TEST(TestDataFile, FileFaultsNameTheFileAndTheCause) {
    // Every fault is run in both languages. The `%` in each expected message is replaced by the
    // full path of the file.
    struct Case {
        const char* name;
        const char* file; // in the case's folder
        bool save;        // the dialog's Save, else its Load
        std::function<void(const std::filesystem::path& file)> make;
        const char* english;
        const char* chinese;
    };
    const Case cases[] = {
        {"erased", "erased.ted", false,
         [](const auto& f) { test::WriteBytes(f, std::vector<uint8_t>(32, 0xFF)); },
         "file error.\r\n% holds no test data: every value is erased (0xFF) or empty (0x00).",
         "文件错误。\r\n% 中没有测试数据：所有数值均为已擦除（0xFF）或为空（0x00）。"},
        {"wrong size", "short.ted", false,
         [](const auto& f) { test::WriteBytes(f, std::vector<uint8_t>(31, 1)); },
         "file version error.\r\n%: 31 bytes: a test data file has 32.",
         "文件版本错误。\r\n%：31 字节，测试数据文件应为 32 字节。"},
        {"missing", "gone.ted", false, [](const auto&) {}, "file error.\r\n%: no such file.",
         "文件错误。\r\n%：文件不存在。"},
        {"folder", "dir.ted", false, [](const auto& f) { std::filesystem::create_directory(f); },
         "file error.\r\n% is a folder, not a file.", "文件错误。\r\n% 是文件夹，不是文件。"},
        {"save over a data file", "site.dat", true,
         [](const auto& f) { test::WritePlug(f, test::SamplePlug()); },
         "file version error.\r\n%: 2019 bytes: a test data file has 32.",
         "文件版本错误。\r\n%：2019 字节，测试数据文件应为 32 字节。"},
        {"save into a missing folder", "none/x.ted", true, [](const auto&) {},
         "file error.\r\n%: no such file.", "文件错误。\r\n%：文件不存在。"},
    };
    for (const auto& c : cases)
        for (const int language : {kEnglish, kChinese}) {
            SCOPED_TRACE(c.name);
            test::TestApp app;
            app.ctx.lang.LanguageIndex = language;
            const auto file = app.root.path() / c.file;
            c.make(file);
            // Captured before the attempt, so any change to the file, or its creation, is caught
            // afterwards.
            const auto before = test::FileBytes(file);
            TestItems items{};
            items[0] = 77;
            if (c.save) {
                // Save takes its name from fileNames and Load from openNames.
                app.prompter.fileNames.push_back(file.string());
                EXPECT_FALSE(SaveTestDataFile(app.ctx, items));
            } else {
                app.prompter.openNames.push_back(file.string());
                EXPECT_FALSE(LoadTestDataFile(app.ctx, items));
            }
            EXPECT_EQ(items[0], 77);
            EXPECT_EQ(test::FileBytes(file), before);
            std::string expected = language == kEnglish ? c.english : c.chinese;
            expected.replace(expected.find('%'), 1, file.string());
            ASSERT_FALSE(app.prompter.shown.empty());
            EXPECT_EQ(app.prompter.shown.back(), expected);
        }
}

// The calibration belongs to the document only when it came from a read into it, from
// its own .ted or from the dialog's OK; everything else leaves nothing to send.
TEST(TestDataValidity, FollowsTheDocument) {
    // A read makes the data valid, and saving writes a companion of kTedFileSize. A new document
    // clears the data. Opening a .dat with a companion takes it, while one without a companion, or
    // with a wrong-sized one, leaves no valid data.
    test::LinkBench b;
    auto& f = b.ctx.doc.factory;
    f.TestModeEnabled = true;
    EXPECT_FALSE(f.TestDataValid) << "after start-up";

    b.loadRadioWith(test::RadioReadyPlug());
    const std::array<uint8_t, 16> block{7, 6, 5, 0x01, 0x02};
    b.radio.setTestBlock(block);
    ASSERT_TRUE(b.read());
    EXPECT_TRUE(f.TestDataValid);
    // Block bytes 3 and 4 (0x01, 0x02) become item 3, high byte first: 0x0102.
    EXPECT_EQ(f.TestData[3], 0x0102);

    const auto withTed = b.app.root.path() / "radio.dat";
    ASSERT_TRUE(SaveDocument(b.ctx, withTed));
    EXPECT_TRUE(IsUnchanged(b.ctx.doc));
    EXPECT_EQ(std::filesystem::file_size(TedPath(withTed)), kTedFileSize);

    NewDocument(b.ctx);
    EXPECT_FALSE(f.TestDataValid);
    EXPECT_EQ(f.TestData, TestItems{});
    EXPECT_TRUE(IsUnchanged(b.ctx.doc));

    ASSERT_TRUE(OpenDocument(b.ctx, withTed));
    EXPECT_TRUE(f.TestDataValid);
    EXPECT_EQ(f.TestData[0], 7);

    const auto withoutTed = b.app.root.path() / "plain.dat";
    std::filesystem::copy_file(withTed, withoutTed);
    ASSERT_TRUE(OpenDocument(b.ctx, withoutTed));
    EXPECT_FALSE(f.TestDataValid) << "the previous file's values stay behind";
    EXPECT_EQ(f.TestData, TestItems{});
    EXPECT_TRUE(IsUnchanged(b.ctx.doc));

    // A companion of the wrong size counts as none.
    test::WriteBytes(TedPath(withoutTed), std::vector<uint8_t>(31, 9));
    ASSERT_TRUE(OpenDocument(b.ctx, withoutTed));
    EXPECT_FALSE(f.TestDataValid);

    // Even all-zero items are valid once confirmed.
    TakeTestData(f, TestItems{});
    EXPECT_TRUE(f.TestDataValid) << "the dialog's OK";
    EXPECT_FALSE(IsUnchanged(b.ctx.doc)) << "confirming values is a change worth saving";
}

// Saving in test mode without valid test data deletes a companion left beside the file, so the
// next open does not take stale values.
TEST(TestDataValidity, SavingWithoutTestDataLeavesNoCompanionBehind) {
    test::TestApp app;
    app.ctx.doc.factory.TestModeEnabled = true;
    app.ctx.doc.working = test::SamplePlug();
    const auto file = app.root.path() / "radio.dat";
    test::WriteBytes(TedPath(file), std::vector<uint8_t>(32, 0x11));
    ASSERT_TRUE(SaveDocument(app.ctx, file));
    EXPECT_FALSE(std::filesystem::exists(TedPath(file)));
    ASSERT_TRUE(OpenDocument(app.ctx, file));
    EXPECT_FALSE(app.ctx.doc.factory.TestDataValid);
}

} // namespace
} // namespace orvik
