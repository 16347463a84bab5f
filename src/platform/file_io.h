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

// Why `path` cannot be read as a file, for a read that found nothing: missing, a folder,
// something that is no file, or no permission.
std::error_code ReadFailure(const std::filesystem::path& path);

struct FileWrite {
    std::filesystem::path file;
    std::span<const uint8_t> bytes;
};

// Writes each file to a temporary of its own beside it and syncs them all before the first
// is moved into place, so any failure up to then leaves every target as it was and no
// temporary behind. Files in one folder move together (see file_commit.h): after a crash
// the next open finds all old or all new. Saves into one folder take turns, and success
// means this save's bytes went into place. A target that is not a regular file, or is
// read-only, or lies in a read-only folder is refused as the platform's tools would. A save
// clears what killed saves of its files left behind.
std::error_code WriteFilesTogether(std::span<const FileWrite> files);
bool WriteFileWhole(const std::filesystem::path& file, std::span<const uint8_t> bytes);

// Makes the folder's entries (a rename, a removal) durable.
void SyncFolderOf(const std::filesystem::path& file);

// A write past the file-size limit then fails with EFBIG, as a full disk fails, instead of
// ending the process; for the programs' start.
void KeepFileSizeLimitAnError();

} // namespace orvik
