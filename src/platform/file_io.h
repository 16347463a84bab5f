#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvik {

// The whole content of a file, or nothing when it is missing or cannot be read.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file);
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

// Writes to a temporary file in the same folder, flushes it to the disk and renames it
// over the target, so the previous content survives any failure on the way.
bool WriteFileWhole(const std::filesystem::path& file, std::span<const uint8_t> bytes);

} // namespace orvik
