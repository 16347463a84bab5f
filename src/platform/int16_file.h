#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace orvik {

// Small record files of little-endian Integers: Setting.ini, the .ted companion.

// Fills `values` from little-endian pairs at the start of `bytes`, which hold enough.
void DecodeInt16s(std::span<const uint8_t> bytes, std::span<int16_t> values);
// Fills `values` from the start of the file; false when it is missing or too short.
bool ReadInt16File(const std::filesystem::path& file, std::span<int16_t> values);
// Writes `values`, then zeros up to `totalBytes`, as one whole file.
bool WriteInt16File(const std::filesystem::path& file, std::span<const int16_t> values,
                    std::size_t totalBytes);

} // namespace orvik
