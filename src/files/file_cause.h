#pragma once

#include "platform/file_io.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace orvik {

struct FileScope;

// The second line under "file error." or "file version error.": the path and, in plain
// words of the current language, why the file could not be used.
std::string FileCause(const FileScope& ctx, const std::filesystem::path& path, std::error_code why);

} // namespace orvik
