/*
 * Derives a dialog's starting folder and a proposed file name from the document's path. For an
 * untitled document the folder comes from the newest recent entry instead.
 */
#include "shell/remembered_folders.h"

#include <filesystem>

namespace orvik {

std::string DocumentFolder(const Document& doc, const std::vector<std::string>& recent) {
    if (!doc.DocumentUntitled)
        return std::filesystem::path(doc.DocumentPath).parent_path().string();
    return recent.empty() ? std::string()
                          : std::filesystem::path(recent.front()).parent_path().string();
}

std::string ProposedFile(const Document& doc, const std::vector<std::string>& recent,
                         const std::string& extension) {
    const auto name =
        std::filesystem::path(doc.DocumentPath).filename().replace_extension(extension);
    const std::string folder = DocumentFolder(doc, recent);
    return folder.empty() ? name.string() : (std::filesystem::path(folder) / name).string();
}

} // namespace orvik
