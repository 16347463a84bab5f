#pragma once

#include <filesystem>

namespace orvik {

// True when the program may rewrite its settings files in `programDir`.
bool ProgramFolderIsWritable(const std::filesystem::path& programDir);

// An installed program folder belongs to the system and cannot be written, yet the program
// rewrites its port setting and radio flags there. This builds a per-user program folder
// under `userRoot`: the settings files are copied once and then kept, every other entry
// points back at the installation (so an update is seen at once), and Version.ini sits
// above it as it does above the installed folder. Returns the folder to run on.
std::filesystem::path UserProgramFolder(const std::filesystem::path& programDir,
                                        const std::filesystem::path& userRoot);

} // namespace orvik
