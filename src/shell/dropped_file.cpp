#include "shell/dropped_file.h"

#include "text/fill_in.h"

#include <algorithm>
#include <filesystem>

namespace orvik {
namespace {

bool isDataFileName(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".dat";
}

} // namespace

// Whether the file holds a document is for the open to tell, with its own messages; the
// name alone decides here, so a CSV or a picture is never taken for one.
DropVerdict JudgeDrop(const Drop& drop, const DesktopTexts& t, const LanguageState& lang) {
    if (drop.files.size() + static_cast<std::size_t>(drop.others) > 1)
        return {std::nullopt, Tr(lang, t.DropSeveral)};
    if (drop.files.empty())
        return {std::nullopt, Tr(lang, t.DropNotAFile)};
    if (!isDataFileName(drop.files.front()))
        return {std::nullopt, FillIn(Tr(lang, t.DropNotDataFile), {drop.files.front()})};
    return {drop.files.front(), {}};
}

} // namespace orvik
