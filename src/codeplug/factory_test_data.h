#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// The radio's factory adjustment values: sixteen items, kept in a 16-byte block at
// radio address 496 and, on service installations, beside each data file.
namespace orvik {

using TestItems = std::array<int16_t, 16>;

// The values are a radio's calibration: they may go to a radio only while they belong to
// the document, that is when they came from a read into it, from its own .ted file or
// from the test-data dialog's OK. Everything else leaves them invalid.
struct FactoryTestData {
    bool TestModeEnabled = false;
    TestItems TestData{};
    TestItems SavedTestData{};
    bool TestDataValid = false;
    bool SavedTestDataValid = false; // the data file on disk has its own .ted
    // The values are a copy of the radio last read, not values the user chose: they are
    // that radio's, and no write hands them to another.
    bool TestDataFromRadio = false;
    bool operator==(const FactoryTestData&) const = default;
};

inline constexpr std::size_t kTedFileSize = 32;
// The text a service installation's TestData.ini holds.
inline constexpr const char* kTestModeAccessCode = "ORVIK FACTORY TEST MODE ENABLED";

// True when TestData.ini in the program folder holds the access code.
bool LoadTestMode(const std::filesystem::path& programFolder);

// New document, or a data file without test data of its own: nothing to send to a radio.
void ForgetTestData(FactoryTestData& f);
// Values loaded from a file or confirmed in the dialog now belong to the document.
void TakeTestData(FactoryTestData& f, const TestItems& items);
// Values read from a radio now belong to the document, as that radio's.
void TakeReadTestData(FactoryTestData& f, const TestItems& items);
// The document's test data, and whether it counts, as they were last loaded or saved.
bool SameAsSavedTestData(const FactoryTestData& f);

// A reply to a read of block 496: 'W', 0x01, 0xF0, count, data; at least 20 bytes.
bool IsTestDataReply(std::span<const uint8_t> frame);
// `frame` is a test-data reply.
TestItems DecodeTestBlock(std::span<const uint8_t> frame);
// Items 0..13 as the radio keeps them; items 3 and 8 take two bytes, high byte first.
// Values are limited only to what their bytes can hold, so a block read from a radio goes
// back unchanged.
std::array<uint8_t, 16> PackTestBlock(const TestItems& items);

// abc.dat goes with abc.ted: the file name's extension is replaced, or .ted appended.
std::filesystem::path TedPath(const std::filesystem::path& dataFile);

enum class TedRead { Ok, Unreadable, WrongSize, Blank };
// Only a file of exactly 32 bytes is test data; `items` is untouched otherwise. A file whose
// items are all 0xFF bytes (an erased block) or all 0x00 is Blank: it holds no calibration,
// and taken as one it would zero the radio's.
TedRead ReadTedFile(const std::filesystem::path& file, TestItems& items);
// The file content; the data file's save writes it together with the others.
std::vector<uint8_t> TedFileBytes(const TestItems& items);

} // namespace orvik
