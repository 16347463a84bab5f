/*
 * Saves what the radio holds as a data-file pair in a folder. The pair is named after the radio's
 * model, band and the local time. The image is decoded with the radio's own model and band into
 * copies of the document. When the name is taken, numbered suffixes from 2 to 99 are tried.
 */
#include "link/radio_backup.h"

#include "codeplug/models.h"
#include "files/data_file.h"
#include "link/link_scope.h"
#include "link/radio_image.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>

namespace orvik {
namespace {

// A name counts as taken if either file of the pair exists or if the check itself fails, so a
// doubtful name is not overwritten.
bool taken(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec) || ec ||
           std::filesystem::exists(CompanionPath(file), ec) || ec;
}

} // namespace

std::string BackupFileName(std::string_view model, int bandCode, const std::tm& local) {
    std::string band = BandLabelOfCode(bandCode);
    std::erase(band, ' ');
    char stamp[32];
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted before formatting.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    std::string name(model);
    // A model code is the radio's own text: nothing in it may reach outside the folder.
    std::replace_if(
        name.begin(), name.end(),
        [](unsigned char c) { return !(std::isalnum(c) || c == '-' || c == '_'); }, '_');
    return name + "-" + band + "-" + stamp + ".dat";
}

BackupOutcome SaveRadioBackup(const LinkScope& ctx, const std::filesystem::path& folder,
                              const std::tm& local) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return {{}, "the folder " + folder.string() + " could not be made: " + ec.message()};

    // Copies keep the open document unchanged; the backup reflects the radio, not the document.
    CodePlug plug = ctx.doc.working;
    CompanionSettings companion = ctx.doc.workingCompanion;
    ModelState model = ctx.model;
    DecodeImage(ctx.link.image, ctx.link.RadioModel, ctx.link.RadioBand, plug, companion, model);

    const std::string name = BackupFileName(ctx.link.RadioModel, ctx.link.RadioBand, local);
    std::filesystem::path file = folder / name;
    for (int n = 2; taken(file); ++n) {
        if (n > 99)
            return {{}, "every name for it in " + folder.string() + " is taken"};
        // The ".dat" is cut off and "-n.dat" added, giving "…-stamp-2.dat" and so on up to 99.
        file = folder / (name.substr(0, name.size() - 4) + "-" + std::to_string(n) + ".dat");
    }
    if (auto failure = WriteDataFilePair(plug, companion, file); !failure.empty())
        return {{}, file.string() + " could not be written: " + failure};
    return {file, {}};
}

} // namespace orvik
