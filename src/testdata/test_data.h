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

struct FactoryTestData {
    bool TestModeEnabled = false;
    TestItems TestData{};
    TestItems SavedTestData{};
};

inline constexpr int kTestDataAddress = 496;
inline constexpr std::size_t kTedFileSize = 32;
// The text a service installation's TestData.ini holds.
inline constexpr const char* kTestModeAccessCode = "ORVIK FACTORY TEST MODE ENABLED";

// True when TestData.ini in the program folder holds the access code.
bool LoadTestMode(const std::filesystem::path& programFolder);

// A reply to a read of block 496: 'W', 0x01, 0xF0, count, data; at least 20 bytes.
bool IsTestDataReply(std::span<const uint8_t> frame);
// `frame` is a test-data reply.
TestItems DecodeTestBlock(std::span<const uint8_t> frame);
// Items 0..13 as the radio keeps them; items 3 and 8 take two bytes, high byte first.
std::array<uint8_t, 16> PackTestBlock(const TestItems& items);

// abc.dat goes with abc.ted.
std::filesystem::path TedPath(const std::filesystem::path& dataFile);
bool ReadTedFile(const std::filesystem::path& file, TestItems& items);
// The file content; the data file's save writes it together with the others.
std::vector<uint8_t> TedFileBytes(const TestItems& items);

} // namespace orvik
