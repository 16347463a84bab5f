#pragma once

#include "exchange/stock_lists.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace orvik {

struct AppContext;
struct CsvImportResult;

// File › Export Channels…: asks where (the dialog asks before a file is replaced) and
// writes every channel there, whole or not at all. True when the file was written.
bool ExportChannels(AppContext& ctx, const std::string& suggested);

// The rows of a long channel plan the user ticked (by their file lines) and the position
// the first of them takes.
struct PickedPlanRows {
    std::vector<int> lines;
    int first = 1;
};

// The windows an import asks through. Each may be left empty: there is then no such
// question (a file is asked for, every row of a plan is offered, no preview is shown).
struct ImportDialogs {
    // A stock list's file, an empty path for "a file of one's own", nothing for Cancel.
    std::function<std::optional<std::filesystem::path>(const std::vector<StockList>&)> source;
    // Which rows of a stock plan longer than the radio's channels come in; nothing for
    // Cancel.
    std::function<std::optional<PickedPlanRows>(const std::vector<StockRow>&)> pick;
    // The channels that will come in and the rows left out; true for OK.
    std::function<bool(const CsvImportResult&)> preview;
};

// File › Import Channels…: a channel file or one of the shipped channel plans, brought into
// the working copy in one step once the user has seen what will change, which the user can
// still drop by not saving. Without a preview the user is told afterwards how many came in
// and which rows were left out. True when the document changed.
bool ImportChannels(AppContext& ctx, const ImportDialogs& dialogs = {});

} // namespace orvik
