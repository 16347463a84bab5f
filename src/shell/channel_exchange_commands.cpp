/*
 * Runs the channel export and import commands through the prompter. Export asks for a file name,
 * writes the working channels as CSV and reports how many. Import picks a source, reads the file,
 * may cut a long stock plan down to picked rows, and plans the import. The plan is applied only
 * once it is usable, imports at least one row and, when a preview exists, is confirmed. Every
 * cancel or failure returns false before ApplyChannelsCsv, the only step that changes the
 * document.
 */
#include "shell/channel_exchange_commands.h"

#include "app/app_context.h"
#include "app/texts.h"
#include "exchange/channel_csv_file.h"
#include "exchange/channel_csv_import.h"
#include "text/fill_in.h"

#include <algorithm>
#include <filesystem>

namespace orvik {
namespace {

// A message box holds a screenful; a file of a thousand bad rows is told in part.
constexpr std::size_t kReportLinesShown = 20;

// Each shown row starts with a newline so the text can be appended to a message; 25 rows give 20
// lines plus MoreRows filled with "5".
std::string reportText(const AppContext& ctx, const std::vector<std::string>& report) {
    std::string text;
    const std::size_t shown = std::min(report.size(), kReportLinesShown);
    for (std::size_t i = 0; i < shown; ++i)
        text += "\n" + report[i];
    if (report.size() > shown)
        text +=
            "\n" + FillIn(ctx.tr(ctx.texts.csv.MoreRows), {std::to_string(report.size() - shown)});
    return text;
}

} // namespace

bool ExportChannels(AppContext& ctx, const std::string& suggested) {
    const auto& t = ctx.texts.csv;
    const auto file = ctx.services.prompter.saveFileName(suggested, ctx.tr(t.FileFilter));
    if (!file)
        return false;
    if (const auto ec = WriteChannelsCsvFile(ctx.doc.working, *file)) {
        ctx.services.prompter.message(FillIn(ctx.tr(t.CannotWrite), {*file, ec.message()}),
                                      Icon::Warning, Buttons::Ok);
        return false;
    }
    // The message never names a count outside 0..kMaxChannels, even if ChannelCount holds one.
    const int count = std::clamp<int>(ctx.doc.working.ChannelCount, 0, kMaxChannels);
    ctx.services.prompter.message(FillIn(ctx.tr(t.Exported), {std::to_string(count), *file}),
                                  Icon::Information, Buttons::Ok);
    return true;
}

bool ImportChannels(AppContext& ctx, const ImportDialogs& dialogs) {
    const auto& t = ctx.texts.csv;
    auto& prompter = ctx.services.prompter;
    std::optional<std::string> file;
    // Stock plans are looked for in the program folder's Stock subfolder; the source question is
    // asked only when there is both a dialog and at least one list.
    const auto lists = StockLists(ctx.folder / "Stock");
    if (dialogs.source && !lists.empty()) {
        const auto chosen = dialogs.source(lists);
        if (!chosen)
            return false;
        if (!chosen->empty())
            file = chosen->string();
    }
    // Only a chosen stock list sets stock; an empty path from the source dialog falls through to
    // the open dialog and counts as the user's own file.
    const bool stock = file.has_value();
    if (!file && !(file = prompter.openFileName(ctx.tr(t.FileFilter), {})))
        return false;
    std::error_code why;
    auto text = ReadChannelsCsvFile(*file, &why);
    if (!text) {
        prompter.message(CsvReadFailureText(ctx, *file, why), Icon::Warning, Buttons::Ok);
        return false;
    }
    // A plan longer than the radio is cut down to the rows the user picks. A file of the
    // user's own keeps its locations.
    if (const auto rows = StockRows(*text); stock && dialogs.pick && rows.size() > kMaxChannels) {
        const auto picked = dialogs.pick(rows);
        if (!picked)
            return false;
        text = PickedRows(*text, picked->lines, picked->first);
    }
    const CsvImportResult plan = PlanChannelsCsv(ctx, *text, false);
    if (!plan.usable) {
        prompter.message(*file + ":\n" + plan.error + "\n" + ctx.tr(t.NothingImported),
                         Icon::Warning, Buttons::Ok);
        return false;
    }
    // A usable plan that would bring in no row is refused with its report, so an import that
    // changes nothing leaves the document untouched.
    if (plan.imported == 0) {
        prompter.message(ctx.tr(t.NothingImported) + reportText(ctx, plan.report), Icon::Warning,
                         Buttons::Ok);
        return false;
    }
    if (dialogs.preview && !dialogs.preview(plan))
        return false;
    ApplyChannelsCsv(ctx, plan);
    if (dialogs.preview) // it has shown everything already
        return true;
    std::string notes;
    for (const std::string& note : plan.notes)
        notes += "\n" + note;
    // Any row left out turns the summary into a warning.
    prompter.message(CsvImportSummary(ctx, plan) + notes + reportText(ctx, plan.report),
                     plan.report.empty() ? Icon::Information : Icon::Warning, Buttons::Ok);
    return true;
}

} // namespace orvik
