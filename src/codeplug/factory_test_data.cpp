/*
 * Keeps a radio's factory test items in three forms: the in-memory array, the 16-byte block a
 * radio sends and takes, and the 32-byte .ted file beside a data file. A reply must pass
 * IsTestDataReply before DecodeTestBlock reads it, and PackTestBlock gives back the same bytes for
 * values decoded from a radio. The Forget and Take functions keep the valid and from-radio flags
 * in line with where the values came from. SameAsSavedTestData compares them with the copy last
 * loaded or saved. LoadTestMode stands apart and only checks a text file in the program folder.
 */
#include "codeplug/factory_test_data.h"

#include "codeplug/fixed_text.h"
#include "platform/file_io.h"
#include "platform/int16_file.h"
#include "platform/sibling_file.h"

#include <algorithm>

namespace orvik {
namespace {

// Items 0..13 go to the radio; 14 and 15 lie beyond its 16 data bytes and stay 0.
constexpr std::size_t kRadioTestItems = 14;

// Twelve one-byte items plus two two-byte items fill exactly the 16 bytes.
bool isWide(std::size_t item) {
    return item == 3 || item == 8;
}

} // namespace

bool LoadTestMode(const std::filesystem::path& programFolder) {
    const auto text = ReadTextFile(programFolder / "TestData.ini");
    if (!text)
        return false;
    // Line ends count as blanks: the file is often written by hand.
    std::string code = text->substr(0, 64);
    while (!code.empty() && (code.back() == '\n' || code.back() == '\r'))
        code.pop_back();
    return FixedText<1>::trimmedFixedText(code) == kTestModeAccessCode;
}

// The saved copy is cleared as well, so SameAsSavedTestData holds right after a forget.
void ForgetTestData(FactoryTestData& f) {
    f.TestData = {};
    f.SavedTestData = {};
    f.TestDataValid = false;
    f.SavedTestDataValid = false;
    f.TestDataFromRadio = false;
}

// SavedTestData is not touched, so the document counts as changed until a save, unless the values
// equal it.
void TakeTestData(FactoryTestData& f, const TestItems& items) {
    f.TestData = items;
    f.TestDataValid = true;
    f.TestDataFromRadio = false;
}

void TakeReadTestData(FactoryTestData& f, const TestItems& items) {
    // TakeTestData clears the from-radio flag, so it must run before the flag is set here.
    TakeTestData(f, items);
    f.TestDataFromRadio = true;
}

bool SameAsSavedTestData(const FactoryTestData& f) {
    return f.TestData == f.SavedTestData && f.TestDataValid == f.SavedTestDataValid;
}

bool IsTestDataReply(std::span<const uint8_t> frame) {
    // The count byte must equal the bytes after the four-byte header: a 20-byte frame carries
    // count 16.
    return frame.size() >= 20 && frame[0] == 'W' && frame[1] == 0x01 && frame[2] == 0xF0 &&
           frame.size() == static_cast<std::size_t>(frame[3]) + 4;
}

TestItems DecodeTestBlock(std::span<const uint8_t> frame) {
    TestItems items{};
    std::size_t k = 4;
    for (std::size_t i = 0; i < kRadioTestItems; ++i) {
        if (isWide(i)) {
            // A high byte with its top bit set reads as 0, so a wide item is always 0..32767. For
            // example, 0x01 0x2C gives 300 and 0x80 0x2C gives 44.
            const int high = (frame[k] & 0x80) ? 0 : frame[k];
            items[i] = static_cast<int16_t>(high * 256 + frame[k + 1]);
            k += 2;
        } else {
            items[i] = frame[k++];
        }
    }
    return items;
}

std::array<uint8_t, 16> PackTestBlock(const TestItems& items) {
    std::array<uint8_t, 16> block{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < kRadioTestItems; ++i) {
        // int16_t never exceeds 0x7FFF: only negatives need a limit on the wide items.
        if (isWide(i)) {
            // A negative value packs as 0 and 300 packs as 0x01 0x2C. Narrow items are clamped, so
            // -5 gives 0 and 300 gives 255.
            const int v = std::max<int>(items[i], 0);
            block[k++] = static_cast<uint8_t>(v / 256);
            block[k++] = static_cast<uint8_t>(v % 256);
        } else {
            block[k++] = static_cast<uint8_t>(std::clamp<int>(items[i], 0, 255));
        }
    }
    return block;
}

std::filesystem::path TedPath(const std::filesystem::path& dataFile) {
    return SiblingFile(dataFile, "ted");
}

TedRead ReadTedFile(const std::filesystem::path& file, TestItems& items) {
    const auto bytes = ReadFileBytes(file, kTedFileSize);
    if (!bytes)
        return TedRead::Unreadable;
    if (bytes->size() != kTedFileSize)
        return TedRead::WrongSize;
    // The items a radio takes; the file's last bytes are padding.
    const auto used = std::span(*bytes).first(2 * kRadioTestItems);
    const auto all = [&](uint8_t b) {
        return std::all_of(used.begin(), used.end(), [b](uint8_t x) { return x == b; });
    };
    if (all(0xFF) || all(0x00))
        return TedRead::Blank;
    DecodeInt16s(*bytes, items);
    return TedRead::Ok;
}

std::vector<uint8_t> TedFileBytes(const TestItems& items) {
    return Int16Record(items, kTedFileSize);
}

} // namespace orvik
