// The command line's printing: orvik-cli hands `print` to this program, which alone carries
// the fonts and the PDF writer. It takes orvik-cli's arguments and answers as orvik-cli.
#include "cli/cli_options.h"
#include "cli/qt/cli_print.h"
#include "main/cli_session.h"
#include "platform/file_io.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    orvik::KeepFileSizeLimitAnError();
    const auto parsed = orvik::ParseCliArguments({argv + 1, argv + argc});
    if (const auto ended = orvik::EndAtArguments(parsed))
        return *ended;
    if (parsed.options->command != orvik::CliOptions::Command::Print) {
        std::fprintf(stderr, "orvik-cli-print: prints only; the other commands are orvik-cli's\n%s",
                     orvik::CliUsage());
        return 2;
    }
    // Laying out text in real fonts needs a GUI application; no display is needed for that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    orvik::CliSession session(*parsed.options, false);
    return orvik::RunPrintCommand(session.ctx, *parsed.options);
}
