#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

namespace orvik {

inline constexpr std::size_t kDecFileSize = 107;
inline constexpr std::size_t kDecEntries = 83;

struct DecTable {
    std::array<uint8_t, kDecFileSize> raw{};
    std::array<int16_t, kDecEntries + 1> entries{}; // 1-based; entry 0 unused
};

// Reads dec.tbl; false when it is missing or shorter than its 107 bytes.
bool LoadDecTable(DecTable& table, const std::filesystem::path& file);

} // namespace orvik
