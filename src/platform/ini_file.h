#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Windows-style initialisation files with the semantics the stored files were written
// for: sections and keys match without regard to case, values are trimmed, a value is
// cut at its first NUL, and a missing file or key reads as the empty text.
namespace orvik::ini {

inline constexpr std::size_t kDefaultBuffer = 512;

// `buffer` counts the terminator, as the classic call did: a 255 buffer keeps at most
// 254 characters.
std::string Read(const std::filesystem::path& file, std::string_view section, std::string_view key,
                 std::size_t buffer = kDefaultBuffer);

// Replaces the key's value in place, or appends the key (and the section) when absent.
// Other lines, comments and order are kept. Returns false when the file cannot be written.
bool Write(const std::filesystem::path& file, std::string_view section, std::string_view key,
           std::string_view value);

} // namespace orvik::ini
