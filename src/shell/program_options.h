#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvik {

// What `orvik` was asked to do on its command line.
struct ProgramOptions {
    std::optional<std::string> appDir;
    std::optional<std::string> port;
    bool virtualRadio = false;
    std::optional<std::string> radioMemory;
    std::optional<int> language; // kEnglish or kChinese when --language was given
    bool allCommands = false;
    std::optional<std::string> file; // a data file to open once the window is up
};

struct ParsedProgramOptions {
    enum class Action { Run, Help, Version, Usage };
    Action action = Action::Run;
    ProgramOptions options;
    std::string error; // with Usage: what was wrong
};

// Parsed before any window system is touched, so --help and --version work anywhere.
ParsedProgramOptions ParseProgramArguments(const std::vector<std::string>& args);
const char* ProgramUsage();

} // namespace orvik
