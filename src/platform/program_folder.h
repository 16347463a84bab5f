#pragma once

#include <filesystem>

namespace orvik {

// Where the program reads its language files, templates and settings: the executable's
// folder unless --app-dir names another.
struct ProgramFolder {
    std::filesystem::path dir;
    std::filesystem::path executableName = "orvik";

    std::filesystem::path language(const std::string& file) const {
        return dir / "language" / file;
    }
    std::filesystem::path operator/(const std::string& file) const { return dir / file; }
    // The folder above the program folder, where side-by-side releases live.
    std::filesystem::path versionRoot() const {
        auto d = dir;
        if (!d.empty() && !d.has_filename())
            d = d.parent_path();
        return d.has_parent_path() ? d.parent_path() : d;
    }
};

} // namespace orvik
