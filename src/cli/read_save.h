#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orvik {

struct AppContext;

struct ReadSaveOutcome {
    bool saved = false;
    // What to tell the user when the file could not be written.
    std::vector<std::string> lines;
};

// Saves a document just read from a radio to `file`. When that fails, the data read is not
// lost: it goes to a recovery file beside `file` or, failing that, in the temporary folder,
// and the lines say what happened and where the data is.
ReadSaveOutcome SaveReadDocument(AppContext& ctx, const std::filesystem::path& file);

} // namespace orvik
