#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvik {

struct CliOptions {
    enum class Command {
        Read,
        Write,
        Info,
        Show,
        Print,
        Diff,
        Verify,
        ExportCsv,
        ImportCsv,
        Stock,
        WriteGroup
    };
    Command command = Command::Read;
    std::string appDir;
    std::string port;
    std::optional<std::string> password;
    bool yes = false;
    int retries = 0;
    bool trace = false;
    bool verify = false;     // write: read the channel area back and compare
    std::string backup;      // write: the folder the radio's data goes to before the write
    bool testData = false;   // write: the file's factory test data may replace the radio's
    int count = 0;           // write-group: how many radios, 0 until interrupted
    std::string selfId;      // write-group: the first radio's Self ID, counted up
    std::string log;         // write-group: the session log, empty for the default
    bool force = false;      // export-csv: replace an existing CSV file
    bool replaceAll = false; // import-csv: remove the channels the CSV file does not name
    // OUT.dat for read, IN.dat for write, show, print and verify; A.dat for diff; the data
    // file of export-csv and import-csv
    std::string file;
    std::string otherFile; // B.dat for diff; the CSV file of export-csv and import-csv
    std::string output;    // import-csv: where to save, empty for `file` itself
    std::string pdf;       // print: the PDF to write
    std::string sections;  // print: comma-separated section names, empty for all
    std::string language;  // print: "en" or "zh", empty for the program's own
    std::string paper;     // print: "a4" or "letter", empty for A4
};

// The options, or the reason they make no sense; neither when help or the version was asked.
struct ParsedCli {
    enum class Action { Run, Help, Version, Usage };
    std::optional<CliOptions> options;
    std::string error;
    Action action = Action::Run;
};

ParsedCli ParseCliArguments(const std::vector<std::string>& args);
const char* CliUsage();

} // namespace orvik
