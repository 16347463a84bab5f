#pragma once

#include "app/app_context.h"
#include "cli/cli_options.h"
#include "cli/cli_prompter.h"
#include "platform/qt/qt_release_launcher.h"

#include <optional>

namespace orvik {

// What every command line run starts with, in orvik-cli and in the program it hands
// printing to: the prompter on the terminal and the application context, with its program
// folder, started as the program starts. Built after the application object.
struct CliSession {
    CliSession(const CliOptions& opts, bool storesSettings);
    CliPrompter prompter;
    QtReleaseLauncher launcher;
    AppContext ctx;
};

// A run that ends at its arguments: --help and --version print and end with 0, a usage
// error says so with the usage and ends with 2. Nothing when the command is to run.
std::optional<int> EndAtArguments(const ParsedCli& parsed);

} // namespace orvik
