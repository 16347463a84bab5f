/*
 * Builds a per-user program folder out of symbolic links back to the installation. The one
 * settings file in the language folder is copied instead, so it can be rewritten. Each filesystem
 * call reports through an error_code that is not checked, so a failed link or copy leaves that
 * entry absent rather than throwing.
 */
#include "shell/user_program_folder.h"

#include <unistd.h>

namespace orvik {
namespace {

namespace fs = std::filesystem;

// The files the program writes back; everything else is only read.
bool isSettingsFile(const fs::path& relative) {
    return relative == fs::path("language") / "mysetup.ini";
}

void linkTo(const fs::path& target, const fs::path& link) {
    std::error_code ec;
    // An existing link to the same target is kept. Otherwise the entry is removed and linked anew,
    // so a rerun points it at the current installation.
    if (fs::is_symlink(link, ec) && fs::read_symlink(link, ec) == target)
        return;
    fs::remove(link, ec);
    fs::create_symlink(target, link, ec);
}

void mirror(const fs::path& from, const fs::path& to, const fs::path& relative) {
    std::error_code ec;
    fs::create_directories(to, ec);
    for (const auto& entry : fs::directory_iterator(from, ec)) {
        const auto name = entry.path().filename();
        const auto rel = relative / name;
        // Only the top-level language folder is mirrored entry by entry, so its settings file can
        // be copied; every other folder becomes one link.
        if (entry.is_directory(ec) && rel == "language")
            mirror(entry.path(), to / name, rel);
        else if (isSettingsFile(rel)) {
            // Copied only once, so later runs keep the user's rewritten file.
            if (!fs::exists(to / name, ec))
                fs::copy_file(entry.path(), to / name, ec);
        } else
            linkTo(entry.path(), to / name);
    }
}

} // namespace

bool ProgramFolderIsWritable(const fs::path& programDir) {
    const auto setup = programDir / "language" / "mysetup.ini";
    // True when the folder is writable and the setup file is either absent or writable.
    return ::access(programDir.c_str(), W_OK) == 0 &&
           (::access(setup.c_str(), F_OK) != 0 || ::access(setup.c_str(), W_OK) == 0);
}

fs::path UserProgramFolder(const fs::path& programDir, const fs::path& userRoot) {
    auto installed = fs::absolute(programDir).lexically_normal();
    // With a trailing separator the filename is empty. Dropping it makes the parent the folder
    // above the program folder, where Version.ini is looked for.
    if (!installed.has_filename())
        installed = installed.parent_path();
    const auto bin = userRoot / "bin";
    mirror(installed, bin, {});
    const auto versions = installed.parent_path() / "Version.ini";
    std::error_code ec;
    if (fs::exists(versions, ec))
        linkTo(versions, userRoot / "Version.ini");
    return bin;
}

} // namespace orvik
