#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// Windows-style initialisation files with the semantics the stored files were written
// for: sections and keys match without regard to case, values are trimmed, a value is
// cut at its first NUL, and a missing file or key reads as the empty text.
namespace orvik::ini {

inline constexpr std::size_t kDefaultBuffer = 512;

// A file read and parsed once, for callers that look up many keys: looking a key up in it
// gives what Read gives for the file.
struct Sections {
    // Keyed by the lower-case section and key; the first of a repeated key holds.
    std::map<std::string, std::map<std::string, std::string>> values;
};
Sections Load(const std::filesystem::path& file);
std::string Value(const Sections& ini, std::string_view section, std::string_view key,
                  std::size_t buffer = kDefaultBuffer);
// How many keys the section holds, so a count the file states can be checked against it.
std::size_t KeyCount(const Sections& ini, std::string_view section);

// `buffer` counts the terminator, as the classic call did: a 255 buffer keeps at most
// 254 characters.
std::string Read(const std::filesystem::path& file, std::string_view section, std::string_view key,
                 std::size_t buffer = kDefaultBuffer);

// Replaces the key's value in place, or appends the key (and the section) when absent.
// Other lines, comments and order are kept. Returns false, and writes nothing, when the file
// cannot be written or when it exists but cannot be read whole: rewriting it from nothing
// would drop the keys that belong to others.
bool Write(const std::filesystem::path& file, std::string_view section, std::string_view key,
           std::string_view value);

} // namespace orvik::ini
