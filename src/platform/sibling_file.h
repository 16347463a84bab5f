#pragma once

#include <filesystem>
#include <string_view>

namespace orvik {

// The file that goes with `file` in the same folder: the file name's extension (what follows
// its last dot) becomes `extension`, or ".extension" is appended to a name without a dot.
// Only the last element of the path changes, so a sibling never leaves the folder.
std::filesystem::path SiblingFile(const std::filesystem::path& file, std::string_view extension);

} // namespace orvik
