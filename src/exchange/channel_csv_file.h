#pragma once

#include "codeplug/codeplug.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace orvik {

// A channel file is a few kilobytes, even from a tool that holds a thousand memories.
inline constexpr std::size_t kCsvFileLimit = 4 << 20;

struct CsvScope;

// The text of a channel file, or nothing when it is missing, not a file, unreadable or too
// large; `why` (when given) then says which.
std::optional<std::string> ReadChannelsCsvFile(const std::filesystem::path& file,
                                               std::error_code* why = nullptr);
// "x.csv: permission denied." and the like, for a read that failed with `why`.
std::string CsvReadFailureText(const CsvScope& ctx, const std::filesystem::path& file,
                               std::error_code why);

// Every channel of `plug` written to `file` whole or not at all.
std::error_code WriteChannelsCsvFile(const CodePlug& plug, const std::filesystem::path& file);

} // namespace orvik
