/*
 * Checks the command-line front end from the outside. ParseCliArguments turns an argument list
 * into a ParsedCli: its options are set when the command is accepted, its error text is non-empty
 * when the command is refused, and its action picks help, version, usage or a run. CliPrompter is
 * driven through a fixture that swaps the terminal for recording lambdas, so each test sets what
 * the user types and reads back what was asked and printed. ProgressBar, TraceLine, TraceNote and
 * RadioInfoText are compared as exact or contained strings.
 */
#include "app/texts.h"
#include "cli/cli_options.h"
#include "cli/cli_prompter.h"
#include "cli/cli_text.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

// One accepted list per command. Flags may come before the command (--app-dir), among other
// options, or after a positional file (--force), so where a flag sits does not matter.
TEST(CliOptions, AcceptsTheDocumentedForms) {
    const auto p =
        ParseCliArguments({"--app-dir", "/opt/orvik", "read", "--port", "/dev/pts/3", "--password",
                           "12", "--yes", "--retries", "2", "--trace", "out.dat"});
    // ASSERT stops this test on a refusal, and the parser's error text shows in the failure.
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_EQ(p.options->command, CliOptions::Command::Read);
    EXPECT_EQ(p.options->appDir, "/opt/orvik");
    EXPECT_EQ(p.options->port, "/dev/pts/3");
    EXPECT_EQ(p.options->password, "12");
    EXPECT_TRUE(p.options->yes);
    EXPECT_EQ(p.options->retries, 2);
    EXPECT_TRUE(p.options->trace);
    EXPECT_EQ(p.options->file, "out.dat");

    // info takes a port and no file. Leaving out --password leaves password unset rather than set
    // to some value.
    const auto info = ParseCliArguments({"info", "--port", "ttyUSB0"});
    ASSERT_TRUE(info.options) << info.error;
    EXPECT_EQ(info.options->command, CliOptions::Command::Info);
    EXPECT_FALSE(info.options->password);

    // diff takes exactly two files: the first goes to file, the second to otherFile.
    const auto diff = ParseCliArguments({"diff", "a.dat", "b.dat"});
    ASSERT_TRUE(diff.options) << diff.error;
    EXPECT_EQ(diff.options->command, CliOptions::Command::Diff);
    EXPECT_EQ(diff.options->file, "a.dat");
    EXPECT_EQ(diff.options->otherFile, "b.dat");

    const auto write =
        ParseCliArguments({"write", "--verify", "--backup", "bk", "--port", "x", "f.dat"});
    ASSERT_TRUE(write.options) << write.error;
    EXPECT_TRUE(write.options->verify);
    EXPECT_EQ(write.options->backup, "bk");

    // export-csv reuses otherFile for the CSV target, and needs no port.
    const auto exportCsv = ParseCliArguments({"export-csv", "f.dat", "--force", "out.csv"});
    ASSERT_TRUE(exportCsv.options) << exportCsv.error;
    EXPECT_EQ(exportCsv.options->command, CliOptions::Command::ExportCsv);
    EXPECT_EQ(exportCsv.options->file, "f.dat");
    EXPECT_EQ(exportCsv.options->otherFile, "out.csv");
    EXPECT_TRUE(exportCsv.options->force);

    // For import-csv the second positional is the CSV source in otherFile, while -o names a
    // separate output data file. force stays off here and is refused for import-csv in the next
    // test.
    const auto importCsv =
        ParseCliArguments({"import-csv", "f.dat", "in.csv", "-o", "g.dat", "--replace-all"});
    ASSERT_TRUE(importCsv.options) << importCsv.error;
    EXPECT_EQ(importCsv.options->command, CliOptions::Command::ImportCsv);
    EXPECT_EQ(importCsv.options->otherFile, "in.csv");
    EXPECT_EQ(importCsv.options->output, "g.dat");
    EXPECT_TRUE(importCsv.options->replaceAll);
    EXPECT_FALSE(importCsv.options->force);

    // write-group accepts the write options together with count, self-id and log.
    const auto group =
        ParseCliArguments({"write-group", "site.dat", "--port", "x", "--count", "30", "--backup",
                           "bk", "--verify", "--self-id", "0101", "--log", "fleet.csv", "--yes"});
    ASSERT_TRUE(group.options) << group.error;
    EXPECT_EQ(group.options->command, CliOptions::Command::WriteGroup);
    EXPECT_EQ(group.options->file, "site.dat");
    EXPECT_EQ(group.options->count, 30);
    EXPECT_EQ(group.options->selfId, "0101");
    EXPECT_EQ(group.options->log, "fleet.csv");
    EXPECT_TRUE(group.options->verify);
    // Without --count the count is 0, which the message reads as writing until interrupted. An
    // explicit --count 0 is refused in the next test.
    EXPECT_EQ(ParseCliArguments({"write-group", "s.dat", "--port", "x"}).options->count, 0)
        << "until interrupted";

    // --test-data is accepted with write. The next test refuses it with read and with write-group.
    const auto testData = ParseCliArguments({"write", "--test-data", "--port", "x", "f.dat"});
    ASSERT_TRUE(testData.options) << testData.error;
    EXPECT_TRUE(testData.options->testData);
}

// Each list must leave options empty and give an error text. The cases cover no command, a missing
// port or file, extra or missing positionals, bad numbers, a flag missing its value, an unknown
// flag, and options that belong to another command.
TEST(CliOptions, RefusesWhatMakesNoSense) {
    // --self-id accepts 0101 in the previous test but refuses 12 and 1A1 here. --count 0 is
    // refused although an absent count also yields 0.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"read", "out.dat"},
        {"read", "--port", "x"},
        {"erase", "--port", "x", "f.dat"},
        {"info", "--port", "x", "f.dat"},
        {"write", "--port", "x", "a.dat", "b.dat"},
        {"read", "--port", "x", "--retries", "-1", "o.dat"},
        {"read", "--port", "x", "--retries", "many", "o.dat"},
        {"read", "--port"},
        {"read", "--port", "x", "--colour", "o.dat"},
        {"diff", "a.dat"},
        {"diff", "a.dat", "b.dat", "c.dat"},
        {"verify", "f.dat"},
        {"read", "--port", "x", "--verify", "o.dat"},
        {"read", "--port", "x", "--backup", "bk", "o.dat"},
        {"write", "--port", "x", "f.dat", "--backup"},
        {"export-csv", "f.dat"},
        {"import-csv", "f.dat", "a.csv", "b.csv"},
        {"import-csv", "f.dat", "in.csv", "--force"},
        {"export-csv", "f.dat", "out.csv", "--replace-all"},
        {"export-csv", "f.dat", "out.csv", "-o", "g.dat"},
        {"import-csv", "f.dat", "in.csv", "-o"},
        {"show", "f.dat", "-o", "g.dat"},
        {"show", "f.dat", "--paper", "a4"},
        {"print", "f.dat", "--pdf", "o.pdf", "--paper", "a5"},
        {"write-group", "s.dat"},
        {"write-group", "--port", "x"},
        {"write-group", "s.dat", "--port", "x", "--count", "0"},
        {"write-group", "s.dat", "--port", "x", "--count", "many"},
        {"write-group", "s.dat", "--port", "x", "--self-id", "12"},
        {"write-group", "s.dat", "--port", "x", "--self-id", "1A1"},
        {"write-group", "s.dat", "--port", "x", "--test-data"},
        {"write", "--port", "x", "f.dat", "--count", "3"},
        {"write", "--port", "x", "f.dat", "--log", "l.csv"},
        {"read", "--port", "x", "--test-data", "o.dat"},
    };
    for (const auto& args : cases) {
        const auto p = ParseCliArguments(args);
        // PrintToString names the failing argument list in the message.
        EXPECT_FALSE(p.options) << testing::PrintToString(args);
        EXPECT_FALSE(p.error.empty());
    }
}

// Help and version are decided before the command is checked. So -h after a full read line and
// --version after an erase with no port still win. An unknown flag alone yields Usage, and an
// accepted command yields Run.
TEST(CliOptions, HelpAndVersionWinOverEverythingElse) {
    using A = ParsedCli::Action;
    const std::pair<std::vector<std::string>, A> cases[] = {
        {{"--help"}, A::Help},       {{"read", "--port", "x", "-h"}, A::Help},
        {{"--version"}, A::Version}, {{"erase", "--version"}, A::Version},
        {{"--colour"}, A::Usage},    {{"show", "f.dat"}, A::Run},
    };
    for (const auto& [args, action] : cases)
        EXPECT_EQ(ParseCliArguments(args).action, action) << testing::PrintToString(args);
}

// The bar begins with a carriage return so each call overwrites the same terminal line. At width
// 10, 42 percent fills 4 cells, the percent is right-aligned in three columns, and 130 is held at
// 100.
TEST(CliText, ProgressBarFillsInPlace) {
    const std::pair<int, std::string> cases[] = {
        {0, "\r[          ]   0%"},
        {42, "\r[####      ]  42%"},
        {100, "\r[##########] 100%"},
        {130, "\r[##########] 100%"},
    };
    for (const auto& [percent, line] : cases)
        EXPECT_EQ(ProgressBar(percent, 10), line) << percent;
}

// Builds CliPrompters whose terminal is replaced by lambdas. Questions go to asked, plain output
// goes to printed, and every question is answered with typed, where nullopt stands for no input.
class CliQuestions : public ::testing::Test {
  protected:
    test::TestApp app;
    std::vector<std::string> printed;
    std::vector<std::string> asked;
    std::optional<std::string> typed;

    // The ask callback ignores its bool argument. interactive tells the prompter whether a
    // terminal is present.
    CliPrompter prompter(bool yes, int retries, bool interactive) {
        CliPrompter p(yes, retries,
                      {interactive,
                       [this](const std::string& q, bool) {
                           asked.push_back(q);
                           return typed;
                       },
                       [this](const std::string& t) { printed.push_back(t); }});
        return p;
    }
    // Resolves a text table in the test app's current language.
    std::string text(const TextTable& t) { return app.ctx.tr(t); }
};

// With yes the confirmation is Ok without asking. Without yes and without a terminal it is Cancel.
// On a terminal, typing y confirms and no input cancels. Only the interactive calls reach asked,
// so exactly one question is recorded by the time it is checked.
TEST_F(CliQuestions, ConfirmationTakesYesOrTheTerminal) {
    const auto confirm = text(app.ctx.texts.msg.ReadConfirm);
    EXPECT_EQ(prompter(true, 0, false).message(confirm, Icon::Question, Buttons::OkCancel),
              Answer::Ok);
    EXPECT_EQ(prompter(false, 0, false).message(confirm, Icon::Question, Buttons::OkCancel),
              Answer::Cancel);
    typed = "y";
    EXPECT_EQ(prompter(false, 0, true).message(confirm, Icon::Question, Buttons::OkCancel),
              Answer::Ok);
    ASSERT_EQ(asked.size(), 1u);
    // The question ends in a [y/N] suffix, and anything short of y is taken as no.
    EXPECT_EQ(asked[0], "Read data from radio.\nDo you wish continue? [y/N] ");
    typed = std::nullopt;
    EXPECT_EQ(prompter(false, 0, true).message(confirm, Icon::Question, Buttons::OkCancel),
              Answer::Cancel);
}

// With retries at 2, the first two RetryCancel questions answer Retry and the third answers
// Cancel. Each question is printed rather than asked, which gives three printed lines.
TEST_F(CliQuestions, RetriesAreUsedUpThenCancelled) {
    auto p = prompter(true, 2, false);
    const auto retry = text(app.ctx.texts.msg.CheckConnection);
    EXPECT_EQ(p.message(retry, Icon::Question, Buttons::RetryCancel), Answer::Retry);
    EXPECT_EQ(p.message(retry, Icon::Question, Buttons::RetryCancel), Answer::Retry);
    EXPECT_EQ(p.message(retry, Icon::Question, Buttons::RetryCancel), Answer::Cancel);
    EXPECT_EQ(printed.size(), 3u);
}

// Even with yes, a YesNo question answers No. An Ok message answers Ok. Both texts are printed
// exactly as given.
TEST_F(CliQuestions, VersionQuestionIsNoAndMessagesArePrinted) {
    auto p = prompter(true, 0, true);
    EXPECT_EQ(p.message("switch?", Icon::Question, Buttons::YesNo), Answer::No);
    EXPECT_EQ(p.message("PassWord Failure!", Icon::None, Buttons::Ok), Answer::Ok);
    EXPECT_EQ(printed, (std::vector<std::string>{"switch?", "PassWord Failure!"}));
}

// askPassword reads from the terminal only when interactive. Otherwise it returns nullopt without
// asking.
TEST_F(CliQuestions, PasswordPromptOnlyOnATerminal) {
    typed = "1234";
    EXPECT_EQ(prompter(false, 0, true).askPassword(""), "1234");
    EXPECT_EQ(prompter(false, 0, false).askPassword(""), std::nullopt);
}

// The millisecond count is shown as seconds with three decimals, right-aligned in twelve columns.
// Then comes > or < by the direction flag, then the bytes as upper-case hex. Notes use # in that
// place.
TEST(CliText, TraceLinesAndRadioInformation) {
    const std::vector<uint8_t> bytes{0x50, 0x06, 0xFF};
    EXPECT_EQ(TraceLine(12345, true, bytes), "      12.345 > 50 06 FF\n");
    EXPECT_EQ(TraceLine(7, false, bytes), "       0.007 < 50 06 FF\n");
    EXPECT_EQ(TraceNote(12345, "block skipped"), "      12.345 # block skipped\n");

    // Only contained lines are checked. This model code and band 3 are expected to read as the
    // type and frequency range shown below.
    RadioInfo r;
    r.SerialNumber.set("SN1");
    r.InfoModelCode.set("RM40B");
    r.InfoBand = 3;
    const auto text = RadioInfoText(r);
    EXPECT_NE(text.find("Serial Number: SN1\n"), std::string::npos);
    EXPECT_NE(text.find("Radio Type: Orvik\n"), std::string::npos);
    EXPECT_NE(text.find("Frequency: 136 - 174 MHz\n"), std::string::npos);
}

} // namespace
} // namespace orvik
