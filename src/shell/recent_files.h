#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace orvik {

inline constexpr std::size_t kRecentFilesKept = 8;

// The list of recent documents, newest first, with `path` put at the top: each file once,
// no more than kRecentFilesKept.
std::vector<std::string> WithRecentFile(std::vector<std::string> list, const std::string& path);

} // namespace orvik
