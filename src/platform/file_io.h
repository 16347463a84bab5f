#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace orvik {

// Text files of the program folder (INI files, Version.ini) are a few kilobytes; anything
// far larger is not one of them.
inline constexpr std::size_t kTextFileLimit = 1 << 20;

// At most `limit` + 1 bytes from the start of a regular file, so that a caller knowing its
// format's size sees "too long" without an oversized file being read whole. Nothing for a
// missing file, a directory, a FIFO, a device or a read error: none of them ever blocks or
// throws.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file,
                                                  std::size_t limit);
// The whole text, or nothing when the file is unreadable or longer than `limit`.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file,
                                        std::size_t limit = kTextFileLimit);

struct FileWrite {
    std::filesystem::path file;
    std::span<const uint8_t> bytes;
};

// Writes each file to its own temporary beside it and syncs them all before the first is
// moved into place, so any failure up to then leaves every target as it was and no
// temporary behind. A target that is not a regular file, or is read-only, or lies in a
// read-only folder is refused as the platform's tools would. The temporary's name is fixed
// per target, so the leftover of a killed save is replaced by the next save of that file.
std::error_code WriteFilesTogether(std::span<const FileWrite> files);
bool WriteFileWhole(const std::filesystem::path& file, std::span<const uint8_t> bytes);

// Where a save of `file` keeps its content until it is moved into place.
std::filesystem::path TemporaryFor(const std::filesystem::path& file);

} // namespace orvik
