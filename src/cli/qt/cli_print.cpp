/*
 * Runs the print command in a fixed order. Section names are checked before anything else, so a
 * bad name exits with status 2 before a file is opened. The language choice is applied next, then
 * the document is opened and its report written as a PDF on letter or A4 paper.
 */
#include "cli/qt/cli_print.h"

#include "app/app_context.h"
#include "cli/cli_options.h"
#include "files/data_file.h"
#include "print/qt/print_run.h"

#include <cstdio>

namespace orvik {

int RunPrintCommand(AppContext& ctx, const CliOptions& opts) {
    const auto ticked = SectionsByName(opts.sections, ctx.doc);
    if (!ticked) {
        std::fprintf(stderr, "orvik-cli: unknown section in \"%s\"\n%s", opts.sections.c_str(),
                     CliUsage());
        return 2;
    }
    // Any value other than "zh" selects English.
    if (!opts.language.empty())
        ctx.lang.LanguageIndex = opts.language == "zh" ? kChinese : kEnglish;
    if (!OpenDocument(ctx, opts.file))
        return 1;
    QString error;
    const auto paper = opts.paper == "letter" ? QPageSize::Letter : QPageSize::A4;
    if (!WriteReportPdf(ctx, *ticked, QString::fromStdString(opts.pdf), &error, paper)) {
        std::fprintf(stderr, "orvik-cli: %s could not be written: %s\n", opts.pdf.c_str(),
                     qPrintable(error));
        return 1;
    }
    return 0;
}

} // namespace orvik
