#pragma once

#include <string>
#include <vector>

namespace orvik {

struct VersionPair {
    std::string software;
    std::string firmware;
};

// What Version.ini says about the releases installed side by side.
struct VersionInfo {
    std::string CurrentVersion;
    std::vector<std::string> SoftVersions;
    std::vector<VersionPair> VersionPairs;
};

} // namespace orvik
