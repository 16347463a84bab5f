#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace orvik::test {

// The names a folder holds, to see that a step left nothing behind and took nothing away.
inline std::set<std::string> NamesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

} // namespace orvik::test
