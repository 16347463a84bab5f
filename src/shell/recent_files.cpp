/*
 * Moves a path to the top of the recent list, dropping its earlier entry and anything past
 * kRecentFilesKept.
 */
#include "shell/recent_files.h"

#include <algorithm>

namespace orvik {

std::vector<std::string> WithRecentFile(std::vector<std::string> list, const std::string& path) {
    std::erase(list, path);
    list.insert(list.begin(), path);
    if (list.size() > kRecentFilesKept)
        list.resize(kRecentFilesKept);
    return list;
}

} // namespace orvik
