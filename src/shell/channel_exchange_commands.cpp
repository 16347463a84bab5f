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

bool ExportChannels(AppContext& ctx) {
    const auto& t = ctx.texts.csv;
    const auto suggested = std::filesystem::path(ctx.doc.DocumentPath).replace_extension(".csv");
    const auto file = ctx.services.prompter.saveFileName(suggested.string(), ctx.tr(t.FileFilter));
    if (!file)
        return false;
    if (const auto ec = WriteChannelsCsvFile(ctx.doc.working, *file)) {
        ctx.services.prompter.message(FillIn(ctx.tr(t.CannotWrite), {*file, ec.message()}),
                                      Icon::Warning, Buttons::Ok);
        return false;
    }
    const int count = std::clamp<int>(ctx.doc.working.ChannelCount, 0, kMaxChannels);
    ctx.services.prompter.message(FillIn(ctx.tr(t.Exported), {std::to_string(count), *file}),
                                  Icon::Information, Buttons::Ok);
    return true;
}

bool ImportChannels(AppContext& ctx) {
    const auto& t = ctx.texts.csv;
    auto& prompter = ctx.services.prompter;
    const auto file = prompter.openFileName(ctx.tr(t.FileFilter));
    if (!file)
        return false;
    const auto text = ReadChannelsCsvFile(*file);
    if (!text) {
        prompter.message(FillIn(ctx.tr(t.CannotRead), {*file}), Icon::Warning, Buttons::Ok);
        return false;
    }
    const CsvImportResult result = ImportChannelsCsv(ctx, *text, false);
    if (!result.usable) {
        prompter.message(*file + ":\n" + result.error + "\n" + ctx.tr(t.NothingImported),
                         Icon::Warning, Buttons::Ok);
        return false;
    }
    if (result.imported == 0) {
        prompter.message(ctx.tr(t.NothingImported) + reportText(ctx, result.report), Icon::Warning,
                         Buttons::Ok);
        return false;
    }
    prompter.message(CsvImportSummary(ctx, result) + reportText(ctx, result.report),
                     result.report.empty() ? Icon::Information : Icon::Warning, Buttons::Ok);
    return true;
}

} // namespace orvik
