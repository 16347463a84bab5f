/*
 * Prepares a command-line run. It chooses the program folder, builds the terminal prompter and the
 * application context, switches on system dates and starts the context as the program starts.
 * EndAtArguments turns help, version and usage results into an exit status before anything starts.
 */
#include "main/cli_session.h"

#include "cli/escaped_text.h"
#include "platform/qt/system_date.h"
#include "platform/terminal.h"
#include "shell/startup.h"
#include "shell/user_program_folder.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdio>

namespace orvik {
namespace {

// Named first: the per-user program folder is named after the program.
ProgramFolder programFolder(const CliOptions& opts) {
    // Set before writableLocation is asked, since Qt builds the per-user data path from these
    // names.
    QCoreApplication::setApplicationName(QStringLiteral("Orvik"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvik"));
    ProgramFolder folder{QCoreApplication::applicationDirPath().toStdString(), "orvik"};
    // An explicit folder always wins. Otherwise an unwritable program folder is replaced by a
    // per-user one.
    if (!opts.appDir.empty())
        folder.dir = opts.appDir;
    else if (!ProgramFolderIsWritable(folder.dir))
        folder.dir = UserProgramFolder(
            folder.dir,
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).toStdString());
    return folder;
}

} // namespace

// ctx is built from references to prompter and launcher, so those members must stay declared
// before it.
CliSession::CliSession(const CliOptions& opts, bool storesSettings)
    : prompter(opts.yes, opts.retries, {StdinIsTerminal(), AskOnTerminal, PrintLine}),
      ctx(programFolder(opts), {prompter, launcher}) {
    UseSystemDates(ctx.services);
    // Settings are written back only for commands that ask to store them, and no port check runs
    // at start.
    StartUp(ctx, {}, storesSettings ? SettingsWrites::Store : SettingsWrites::None,
            PortCheck::Never);
}

std::optional<int> EndAtArguments(const ParsedCli& parsed) {
    switch (parsed.action) {
    case ParsedCli::Action::Help:
        std::fputs(CliUsage(), stdout);
        return 0;
    case ParsedCli::Action::Version:
        std::puts("orvik-cli " ORVIK_VERSION);
        return 0;
    case ParsedCli::Action::Usage:
        std::fprintf(stderr, "orvik-cli: %s\n%s", parsed.error.c_str(), CliUsage());
        return 2;
    case ParsedCli::Action::Run:
        break;
    }
    // Run goes on to the command itself.
    return std::nullopt;
}

} // namespace orvik
