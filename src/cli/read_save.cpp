/*
 * Keeps a document that was just read from a radio when saving it fails. It tries the chosen file
 * first, then a fresh name beside it, then a file in the temporary folder named with the process
 * id. The first place that takes the document ends the search, and the outcome's lines report the
 * failure and where the data went.
 */
#include "cli/read_save.h"

#include "app/app_context.h"
#include "files/data_file.h"

#include <system_error>
#include <unistd.h>

namespace orvik {
namespace {

// A name beside `file` that no file has yet, so a recovery never replaces anything.
std::filesystem::path freshBeside(const std::filesystem::path& file) {
    std::error_code ec;
    // Tries "name-recovered.dat", then "name-recovered-2.dat", and so on up to 99. A name counts
    // only when both it and its companion file are absent, and an error from `exists` rules the
    // name out.
    for (int n = 1; n < 100; ++n) {
        auto name = file.stem().string() + "-recovered" + (n > 1 ? "-" + std::to_string(n) : "");
        auto candidate = file.parent_path() / (name + ".dat");
        if (!std::filesystem::exists(candidate, ec) && !ec &&
            !std::filesystem::exists(CompanionPath(candidate), ec) && !ec)
            return candidate;
    }
    // An empty path means all 98 names were taken; `recoveryPlaces` skips it.
    return {};
}

std::vector<std::filesystem::path> recoveryPlaces(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> places;
    if (auto beside = freshBeside(file); !beside.empty())
        places.push_back(beside);
    std::error_code ec;
    const auto tmp = std::filesystem::temp_directory_path(ec);
    if (!ec)
        places.push_back(tmp / ("orvik-recovered-" + std::to_string(::getpid()) + ".dat"));
    return places;
}

} // namespace

ReadSaveOutcome SaveReadDocument(AppContext& ctx, const std::filesystem::path& file) {
    std::string why;
    if (SaveDocument(ctx, file, &why))
        return {true, {}};
    ReadSaveOutcome out;
    out.lines.push_back("The radio was read, but " + file.string() +
                        " could not be written: " + why + ".");
    for (const auto& place : recoveryPlaces(file)) {
        // The first place that saves ends the search, so at most one recovery file is written.
        if (SaveDocument(ctx, place)) {
            out.lines.push_back("The data read is kept in " + place.string() + ".");
            return out;
        }
    }
    out.lines.push_back("The data read could not be kept in any file.");
    return out;
}

} // namespace orvik
