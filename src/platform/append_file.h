#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace orvik {

// Adds `text` at the end of `file` (made when missing) and waits until it is on the disk,
// so that what was appended survives a crash of the program or the machine.
std::error_code AppendSynced(const std::filesystem::path& file, std::string_view text);

} // namespace orvik
