#pragma once

#include "files/version_info.h"

#include <filesystem>
#include <string>

namespace orvik {

struct FileScope;

// Reads Version.ini from the folder above the program folder. A missing file, or one
// whose counts are empty or not whole numbers of at least 1, gives no pairs.
VersionInfo LoadVersionInfo(const std::filesystem::path& versionIni);

// With no pairs known, a version goes with itself only, so a damaged installation never
// locks the user out of every file and radio.
bool VersionsGoTogether(const VersionInfo& info, const std::string& software,
                        const std::string& other);

// "V300" shows as "V3.00".
std::string DisplayVersion(const std::string& label);

// The Yes/No question shown when a file or radio belongs to another release.
std::string VersionMismatchText(const FileScope& ctx, const std::string& software,
                                const std::string& other);

// Starts the release that goes with `firmware` and ends this process. Unsaved changes
// are offered for saving first. Returns true once the end of this process was requested.
bool SwitchToVersionFor(const FileScope& ctx, const std::string& firmware);

// The caller's side of the rule: asks when `other` does not go with the running release
// and switches on Yes. Returns true when this process is ending.
bool OfferVersionSwitch(const FileScope& ctx, const std::string& other);

} // namespace orvik
