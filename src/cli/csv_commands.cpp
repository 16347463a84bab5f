/*
 * Runs the export-csv, import-csv and stock commands. Each loads what it needs through the
 * application context, reports every outcome as one escaped line on stdout or stderr, and returns
 * the exit status. Export and import both open the data file first, so a data file that does not
 * open ends them before the CSV file is touched.
 */
#include "cli/csv_commands.h"

#include "app/app_context.h"
#include "app/texts.h"
#include "cli/escaped_text.h"
#include "exchange/channel_csv_file.h"
#include "exchange/channel_csv_import.h"
#include "exchange/csv_frequency.h"
#include "exchange/stock_lists.h"
#include "files/data_file.h"
#include "text/fill_in.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace orvik {
namespace {

// Each line is escaped, ended and flushed at once, so lines on stdout and stderr appear in the
// order they were said.
void say(std::FILE* to, const std::string& line) {
    std::fputs((EscapeControls(line) + "\n").c_str(), to);
    std::fflush(to);
}

// Anything at the path counts, a dangling link included: it is the user's to replace, not
// ours. A path that cannot even be looked at is left to the write, which says why.
bool somethingAt(const std::filesystem::path& path) {
    // symlink_status does not follow links, so a dangling link is still found; an error such as a
    // refused permission gives false.
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(path, ec);
    return !ec && status.type() != std::filesystem::file_type::not_found;
}

} // namespace

int ExportCsvCommand(AppContext& ctx, const CliOptions& opts) {
    if (!OpenDocument(ctx, opts.file))
        return 1;
    // Without --force nothing is overwritten; the check comes before the write, so an existing
    // file is never touched.
    if (!opts.force && somethingAt(opts.otherFile)) {
        say(stderr, opts.otherFile + " already exists and is left as it is; --force replaces it.");
        return 1;
    }
    if (const std::error_code ec = WriteChannelsCsvFile(ctx.doc.working, opts.otherFile)) {
        say(stderr, FillIn(ctx.tr(ctx.texts.csv.CannotWrite), {opts.otherFile, ec.message()}));
        return 1;
    }
    // Clamped so that an out-of-range count in the document is not printed as it stands.
    const int count = std::clamp<int>(ctx.doc.working.ChannelCount, 0, kMaxChannels);
    say(stdout, std::to_string(count) + " channels of " + opts.file + " written to " +
                    opts.otherFile + ".");
    return 0;
}

int ImportCsvCommand(AppContext& ctx, const CliOptions& opts) {
    if (!OpenDocument(ctx, opts.file))
        return 1;
    // Without -o the data file itself is overwritten.
    const std::string target = opts.output.empty() ? opts.file : opts.output;
    std::error_code unread;
    const auto text = ReadChannelsCsvFile(opts.otherFile, &unread);
    if (!text) {
        say(stderr,
            CsvReadFailureText(ctx, opts.otherFile, unread) + " " + target + " is not written.");
        return 1;
    }
    const CsvImportResult result = ImportChannelsCsv(ctx, *text, opts.replaceAll);
    // An unusable CSV file stops the command before anything is saved.
    if (!result.usable) {
        say(stderr, opts.otherFile + ": " + result.error);
        say(stderr, target + " is not written.");
        return 1;
    }
    // Notes and refused-row reports both go to stderr, each prefixed with the CSV file name.
    for (const std::string& line : result.notes)
        say(stderr, opts.otherFile + ": " + line);
    for (const std::string& line : result.report)
        say(stderr, opts.otherFile + ": " + line);
    // When every row was refused, nothing is saved and the status is 1.
    if (result.imported == 0) {
        say(stderr, "No channel could be imported; " + target + " is not written.");
        return 1;
    }
    std::string why;
    if (!SaveDocument(ctx, target, &why)) {
        say(stderr, target + " could not be written: " + why + ".");
        return 1;
    }
    say(stdout, CsvImportSummary(ctx, result) + " " + target + " saved.");
    // A non-empty report still gives 1 after the save, so a script can see that rows were left out
    // even though the rest were saved.
    return result.report.empty() ? 0 : 1;
}

int StockCommand(AppContext& ctx) {
    // The plans are read from the Stock folder under the program folder.
    const auto folder = ctx.folder / "Stock";
    const auto lists = StockLists(folder);
    if (lists.empty()) {
        say(stderr, "No channel plans in " + folder.string() + ".");
        return 1;
    }
    for (const StockList& list : lists) {
        say(stdout, list.name + ": " + std::to_string(list.rows) + " channels, " +
                        MhzText(list.lowHz) + " - " + MhzText(list.highHz) + " MHz, " +
                        list.file.string());
        // A plan's description, when present, goes on its own indented line.
        if (!list.description.empty())
            say(stdout, "  " + list.description);
    }
    return 0;
}

} // namespace orvik
