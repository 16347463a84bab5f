/*
 * Turns the command-line arguments into a CliOptions in two passes. The first pass is a single
 * scan that stores each option's value, takes the first bare word as the command and takes the
 * next bare words as files. The second pass checks that each option fits the command chosen. The
 * first failure ends parsing with a ParsedCli that carries the reason and the Usage action, while
 * --help and --version end it as soon as the scan reaches them. CliUsage returns the text that
 * describes the same commands, options and exit statuses.
 */
#include "cli/cli_options.h"

#include "link/fleet_self_id.h"

#include <charconv>

namespace orvik {

// Every command, option and exit status that ParseCliArguments accepts is described here, so an
// option added to the parser needs its line in this text too.
const char* CliUsage() {
    return "usage: orvik-cli [--app-dir DIR] read  --port NAME [--password PW] [--yes] "
           "[--retries N] [--trace] OUT.dat\n"
           "       orvik-cli [--app-dir DIR] write --port NAME [--password PW] [--yes] "
           "[--retries N] [--trace] [--verify]\n"
           "                 [--backup DIR] [--test-data] IN.dat\n"
           "       orvik-cli [--app-dir DIR] write-group IN.dat --port NAME [--count N] "
           "[--backup DIR] [--verify]\n"
           "                 [--self-id FIRST] [--log FILE.csv] [--password PW] [--yes] "
           "[--retries N] [--trace]\n"
           "       orvik-cli [--app-dir DIR] verify --port NAME [--password PW] [--yes] "
           "[--retries N] [--trace] FILE.dat\n"
           "       orvik-cli [--app-dir DIR] info  --port NAME [--retries N] [--trace]\n"
           "       orvik-cli [--app-dir DIR] show  FILE.dat\n"
           "       orvik-cli [--app-dir DIR] print FILE.dat --pdf OUT.pdf [--sections LIST] "
           "[--language en|zh]\n"
           "                 [--paper a4|letter]\n"
           "       orvik-cli [--app-dir DIR] diff  A.dat B.dat\n"
           "       orvik-cli [--app-dir DIR] export-csv FILE.dat OUT.csv [--force]\n"
           "       orvik-cli [--app-dir DIR] import-csv FILE.dat IN.csv [-o OUT.dat] "
           "[--replace-all]\n"
           "       orvik-cli [--app-dir DIR] stock\n"
           "       orvik-cli --help | --version\n"
           "\n"
           "  read     read the radio on --port into OUT.dat\n"
           "  write    write IN.dat into the radio on --port\n"
           "  write-group  write IN.dat into one radio after another on --port, each keeping\n"
           "           its own factory test data, until N radios are done or Ctrl+C ends\n"
           "           the session after the radio in hand; one line per radio and a log\n"
           "  info     print the radio's information area\n"
           "  verify   compare the radio's channel area with what writing FILE.dat sends\n"
           "  show     print what a data file holds\n"
           "  print    write the document's report as a PDF; LIST names sections among\n"
           "           channels,functions,keys,scan,dtmf,message,radio-info (all but\n"
           "           radio-info by default: no radio reported any here);\n"
           "           the paper is A4 unless --paper letter is given\n"
           "  diff     list field by field what differs from A.dat to B.dat\n"
           "  export-csv  write the channels of FILE.dat to OUT.csv in the common CSV layout\n"
           "              of channel memories (Location, Frequency, Duplex, Tone, ...)\n"
           "  import-csv  bring the channels of IN.csv into FILE.dat and save it; each row\n"
           "              that cannot be a channel is named on stderr and left out\n"
           "  stock       list the channel plans shipped with the program, which import-csv\n"
           "              reads by their path\n"
           "\n"
           "  --port NAME      the serial port (a device name or path; pseudo-terminals work)\n"
           "  --password PW    the programming password, if the radio has one\n"
           "  --yes            answer the confirmation questions with yes\n"
           "  --retries N      answer \"Retry\" N times when the radio stops answering\n"
           "  --trace          write every frame sent and received to stderr\n"
           "  --verify         after a write, read the radio back and compare\n"
           "  --backup DIR     before a write, read the radio into a new data file in DIR;\n"
           "                   nothing is written when that fails\n"
           "  --test-data      write, in factory test mode: the test data loaded with IN.dat\n"
           "                   replaces the radio's own (without it the radio keeps its own)\n"
           "  --count N        write-group: stop after N radios (otherwise until Ctrl+C)\n"
           "  --self-id FIRST  write-group: the radios' DTMF Self IDs count up from FIRST\n"
           "                   (3 to 10 digits: 101, 102, ...)\n"
           "  --log FILE.csv   write-group: the session log (default: group-DATE-TIME.csv\n"
           "                   in the backup folder, or here)\n"
           "  --force          export-csv: replace OUT.csv when it exists\n"
           "  -o OUT.dat       import-csv: save into OUT.dat instead of FILE.dat\n"
           "  --replace-all    import-csv: also remove the channels IN.csv does not name\n"
           "  --app-dir DIR    read the program folder from DIR\n"
           "\n"
           "Exit status: 0 success, 1 the transfer or file step failed (diff and verify: the two\n"
           "differ; import-csv: a row was left out, or nothing could be imported), 2 usage "
           "error.\n";
}

// args must not hold the program's own name, since the first word that does not start with '-' is
// taken as the command.
ParsedCli ParseCliArguments(const std::vector<std::string>& args) {
    CliOptions o;
    std::optional<std::string> command;
    // Every refusal has the same shape: no options, the reason, and Action::Usage.
    auto fail = [](std::string why) {
        return ParsedCli{std::nullopt, std::move(why), ParsedCli::Action::Usage};
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the following argument as this option's value and moves i past it, so a value is
        // never read again as an option or a file. It returns false only when the option is the
        // last argument; a value starting with '-' is accepted, as in "--password -x".
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size())
                return false;
            into = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            return {std::nullopt, {}, ParsedCli::Action::Help};
        } else if (a == "--version") {
            return {std::nullopt, {}, ParsedCli::Action::Version};
        } else if (a == "--app-dir") {
            // An empty folder passes here, unlike --port, --backup and the file-name options
            // below.
            if (!value(o.appDir))
                return fail("--app-dir needs a folder");
        } else if (a == "--port") {
            // An empty value counts as missing.
            if (!value(o.port) || o.port.empty())
                return fail("--port needs a device name");
        } else if (a == "--password") {
            // An empty value is kept, so "--password ''" leaves password set to an empty string,
            // while no --password leaves it unset.
            std::string pw;
            if (!value(pw))
                return fail("--password needs a value");
            o.password = pw;
        } else if (a == "--retries") {
            std::string n;
            if (!value(n))
                return fail("--retries needs a number");
            // The whole text must parse: "3x" stops at 'x' and fails the end check, "-1" parses
            // but fails the sign check, and a number too large for int gives result_out_of_range.
            const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), o.retries);
            if (ec != std::errc{} || end != n.data() + n.size() || o.retries < 0)
                return fail("--retries needs a whole number of 0 or more");
        } else if (a == "--backup") {
            if (!value(o.backup) || o.backup.empty())
                return fail("--backup needs a folder");
        } else if (a == "--count") {
            std::string n;
            if (!value(n))
                return fail("--count needs a number");
            // 0 is refused here because 0 is the default meaning "until interrupted", so the later
            // check can take count > 0 to mean --count was given.
            const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), o.count);
            if (ec != std::errc{} || end != n.data() + n.size() || o.count < 1)
                return fail("--count needs a whole number of 1 or more");
        } else if (a == "--self-id") {
            // A missing value and one SelfIdCountable refuses give the same message.
            if (!value(o.selfId) || !SelfIdCountable(o.selfId))
                return fail("--self-id takes 3 to 10 digits 0-9");
        } else if (a == "--log") {
            if (!value(o.log) || o.log.empty())
                return fail("--log needs a file name");
        } else if (a == "--pdf") {
            if (!value(o.pdf) || o.pdf.empty())
                return fail("--pdf needs a file name");
        } else if (a == "--sections") {
            if (!value(o.sections) || o.sections.empty())
                return fail("--sections needs a list of sections");
        } else if (a == "--paper") {
            // Only these exact lowercase spellings pass; "A4" or "Letter" is refused, as is "EN"
            // for --language.
            if (!value(o.paper) || (o.paper != "a4" && o.paper != "letter"))
                return fail("--paper takes a4 or letter");
        } else if (a == "--language") {
            if (!value(o.language) || (o.language != "en" && o.language != "zh"))
                return fail("--language takes en or zh");
        } else if (a == "--yes") {
            o.yes = true;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--verify") {
            o.verify = true;
        } else if (a == "--test-data") {
            o.testData = true;
        } else if (a == "--force") {
            o.force = true;
        } else if (a == "--replace-all") {
            o.replaceAll = true;
        } else if (a == "-o") {
            if (!value(o.output) || o.output.empty())
                return fail("-o needs a file name");
        } else if (a.starts_with("-")) {
            return fail("unknown option " + a);
        } else if (!command) {
            command = a;
        } else if (o.file.empty()) {
            o.file = a;
        } else if (o.otherFile.empty() &&
                   (*command == "diff" || *command == "export-csv" || *command == "import-csv")) {
            o.otherFile = a;
        } else {
            return fail("unexpected argument " + a);
        }
    }
    // Options alone, such as "--port X", reach here with no command.
    if (!command)
        return fail("no command given");
    // The command name is mapped only after the whole scan, so a bad option anywhere is reported
    // before an unknown command.
    if (*command == "read")
        o.command = CliOptions::Command::Read;
    else if (*command == "write")
        o.command = CliOptions::Command::Write;
    else if (*command == "info")
        o.command = CliOptions::Command::Info;
    else if (*command == "show")
        o.command = CliOptions::Command::Show;
    else if (*command == "print")
        o.command = CliOptions::Command::Print;
    else if (*command == "diff")
        o.command = CliOptions::Command::Diff;
    else if (*command == "verify")
        o.command = CliOptions::Command::Verify;
    else if (*command == "export-csv")
        o.command = CliOptions::Command::ExportCsv;
    else if (*command == "import-csv")
        o.command = CliOptions::Command::ImportCsv;
    else if (*command == "stock")
        o.command = CliOptions::Command::Stock;
    else if (*command == "write-group")
        o.command = CliOptions::Command::WriteGroup;
    else
        return fail("unknown command " + *command);
    const bool csv =
        o.command == CliOptions::Command::ExportCsv || o.command == CliOptions::Command::ImportCsv;
    // These commands work on files only and need no --port; every other command does.
    const bool offline =
        o.command == CliOptions::Command::Show || o.command == CliOptions::Command::Print ||
        o.command == CliOptions::Command::Diff || o.command == CliOptions::Command::Stock || csv;
    if (o.port.empty() && !offline)
        return fail("--port is required");
    // Print and --pdf must come together: the comparison fails both for print without --pdf and
    // for --pdf given to any other command.
    if ((o.command == CliOptions::Command::Print) != !o.pdf.empty())
        return fail(o.pdf.empty() ? "print needs --pdf OUT.pdf" : "--pdf is only for print");
    if ((!o.sections.empty() || !o.language.empty() || !o.paper.empty()) &&
        o.command != CliOptions::Command::Print)
        return fail("--sections, --language and --paper are only for print");
    if (o.command == CliOptions::Command::Diff && o.otherFile.empty())
        return fail("diff needs two data files");
    // Both write commands share --verify and --backup; --test-data below is for write alone.
    const bool writes =
        o.command == CliOptions::Command::Write || o.command == CliOptions::Command::WriteGroup;
    if (o.verify && !writes)
        return fail("--verify goes with write and write-group");
    if (!o.backup.empty() && !writes)
        return fail("--backup goes with write and write-group");
    // Each of these is tested against its default (0 or empty), so an option given with its
    // default value could not be told apart from an option not given.
    if ((o.count > 0 || !o.selfId.empty() || !o.log.empty()) &&
        o.command != CliOptions::Command::WriteGroup)
        return fail("--count, --self-id and --log go with write-group");
    if (o.testData && o.command != CliOptions::Command::Write)
        return fail("--test-data goes with write");
    // Catches "export-csv FILE.dat" with the CSV file left out; diff has its own message above.
    if (csv && o.otherFile.empty())
        return fail(*command + " needs a data file and a CSV file");
    if (o.force && o.command != CliOptions::Command::ExportCsv)
        return fail("--force goes with export-csv");
    if ((o.replaceAll || !o.output.empty()) && o.command != CliOptions::Command::ImportCsv)
        return fail("-o and --replace-all go with import-csv");
    // Info and stock take no file, and every other command requires one: "stock x.dat" fails with
    // "stock takes no file".
    const bool noFile =
        o.command == CliOptions::Command::Info || o.command == CliOptions::Command::Stock;
    if (noFile ? !o.file.empty() : o.file.empty())
        return fail(noFile ? *command + " takes no file" : "a data file is required");
    // The action stays at its default, Run, with an empty error.
    return {o, {}};
}

} // namespace orvik
