#pragma once

#include "codeplug/codeplug.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace orvik {

// A channel file is a few kilobytes, even from a tool that holds a thousand memories.
inline constexpr std::size_t kCsvFileLimit = 4 << 20;

// The text of a channel file, or nothing when it is missing, not a file or too large.
std::optional<std::string> ReadChannelsCsvFile(const std::filesystem::path& file);

// Every channel of `plug` written to `file` whole or not at all.
std::error_code WriteChannelsCsvFile(const CodePlug& plug, const std::filesystem::path& file);

} // namespace orvik
