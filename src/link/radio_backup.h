#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace orvik {

struct LinkScope;

// "RM40A-400-480MHz-20261212-183005.dat": model, band and the local time of the backup.
std::string BackupFileName(std::string_view model, int bandCode, const std::tm& local);

struct BackupOutcome {
    std::filesystem::path file; // where the backup went; empty on failure
    std::string failure;        // why it could not be written
};

// Keeps what the last read left in the link's radio image as an ordinary data file in
// `folder` (made when missing), decoded as a read would decode it into the open document.
// An existing file is never replaced: a second backup in the same second gets "-2". The
// document, the model and the settings stay as they were.
BackupOutcome SaveRadioBackup(const LinkScope& ctx, const std::filesystem::path& folder,
                              const std::tm& local);

} // namespace orvik
