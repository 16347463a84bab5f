#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace orvik {

struct FileScope;

// The second line under "file error." or "file version error.": the path and, in plain
// words of the current language, why the file could not be used.
std::string FileCause(const FileScope& ctx, const std::filesystem::path& path, std::error_code why);

// Why `path` cannot be read as a file, for a read that found nothing: missing, a folder,
// something that is no file, or no permission.
std::error_code ReadFailure(const std::filesystem::path& path);

} // namespace orvik
