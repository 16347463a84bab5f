/*
 * Parses the command line into ProgramOptions in one pass from left to right and supplies the
 * usage text. --help or --version ends the parse at once, so neither is overridden by anything
 * after it. The first error ends it too, with Usage and a message.
 */
#include "shell/program_options.h"

#include "text/text_table.h"

namespace orvik {
namespace {

// Only the last four characters count, compared without case: "RADIO.DAT" passes, and a name
// shorter than four characters never does.
bool isDataFileName(const std::string& a) {
    if (a.size() < 4)
        return false;
    std::string ext = a.substr(a.size() - 4);
    for (char& c : ext)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ext == ".dat";
}

} // namespace

const char* ProgramUsage() {
    return "usage: orvik [OPTION]... [FILE.dat]\n"
           "Programs RM40A/RM40B radios; opens FILE.dat when one is given.\n"
           "\n"
           "  --port NAME              use this serial port (any device path works)\n"
           "  --virtual-radio [MEMFILE]\n"
           "                           add the virtual radio to the port list and use it;\n"
           "                           its memory lives in MEMFILE (not a .dat file)\n"
           "  --language en|zh         start in English or Chinese\n"
           "  --all-commands           also show the batch editor, FleetSync and the\n"
           "                           language commands\n"
           "  --app-dir DIR            read the program folder from DIR\n"
           "  --help                   show this help and exit\n"
           "  --version                show the program's version and exit\n";
}

ParsedProgramOptions ParseProgramArguments(const std::vector<std::string>& args) {
    using Action = ParsedProgramOptions::Action;
    ParsedProgramOptions p;
    auto& o = p.options;
    // Hands back p with the action set, so each error ends the parse in one statement.
    auto usage = [&p](std::string why) {
        p.action = Action::Usage;
        p.error = std::move(why);
        return p;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Options that take a value consume the next argument with ++i; without one they fail.
        const bool hasValue = i + 1 < args.size();
        if (a == "--help" || a == "-h") {
            p.action = Action::Help;
            return p;
        } else if (a == "--version") {
            p.action = Action::Version;
            return p;
        } else if (a == "--app-dir") {
            if (!hasValue)
                return usage("--app-dir needs a folder");
            o.appDir = args[++i];
        } else if (a == "--port") {
            // An empty device name is refused like a missing one.
            if (!hasValue || args[i + 1].empty())
                return usage("--port needs a device name");
            o.port = args[++i];
        } else if (a == "--virtual-radio") {
            // "--virtual-radio mem.bin a.dat" takes mem.bin as memory and opens a.dat;
            // "--virtual-radio a.dat" leaves the memory unset and opens a.dat.
            o.virtualRadio = true;
            // The memory file is optional; a data file after it is the document to open.
            if (hasValue && !args[i + 1].starts_with("-") && !isDataFileName(args[i + 1]))
                o.radioMemory = args[++i];
        } else if (a == "--language") {
            if (!hasValue || (args[i + 1] != "en" && args[i + 1] != "zh"))
                return usage("--language needs en or zh");
            o.language = args[++i] == "zh" ? kChinese : kEnglish;
        } else if (a == "--all-commands") {
            o.allCommands = true;
        } else if (a.starts_with("-")) {
            return usage("unknown option " + a);
        } else if (!o.file) {
            o.file = a;
        } else {
            return usage("only one file can be opened: " + a);
        }
    }
    return p;
}

} // namespace orvik
