/*
 * Checks ParseProgramArguments on argument lists: the action it chooses, the options it fills in,
 * and that an error text comes with usage errors and with nothing else.
 */
#include "shell/program_options.h"

#include "text/text_table.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

using Action = ParsedProgramOptions::Action;

TEST(ProgramOptions, EveryOptionAndTheFile) {
    const auto p = ParseProgramArguments({"--app-dir", "/opt/o", "--port", "/dev/pts/4",
                                          "--language", "zh", "--all-commands", "site.dat"});
    ASSERT_EQ(p.action, Action::Run) << p.error;
    EXPECT_EQ(p.options.appDir, "/opt/o");
    EXPECT_EQ(p.options.port, "/dev/pts/4");
    EXPECT_EQ(p.options.language, kChinese);
    EXPECT_TRUE(p.options.allCommands);
    EXPECT_EQ(p.options.file, "site.dat");
    EXPECT_FALSE(p.options.virtualRadio);
}

// The virtual radio's memory file is optional; a data file after it is the document.
TEST(ProgramOptions, VirtualRadioMemoryOrDocument) {
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> memory;
        std::optional<std::string> file;
    };
    // A name ending in .dat, in any case, is the document rather than the memory file, and an
    // option after --virtual-radio is not taken as the memory file.
    const Case cases[] = {
        {{"--virtual-radio"}, {}, {}},
        {{"--virtual-radio", "r.mem"}, "r.mem", {}},
        {{"--virtual-radio", "r.mem", "a.dat"}, "r.mem", "a.dat"},
        {{"--virtual-radio", "A.DAT"}, {}, "A.DAT"},
        {{"--virtual-radio", "--language", "en"}, {}, {}},
    };
    for (const auto& c : cases) {
        const auto p = ParseProgramArguments(c.args);
        ASSERT_EQ(p.action, Action::Run) << testing::PrintToString(c.args) << p.error;
        EXPECT_TRUE(p.options.virtualRadio);
        EXPECT_EQ(p.options.radioMemory, c.memory) << testing::PrintToString(c.args);
        EXPECT_EQ(p.options.file, c.file) << testing::PrintToString(c.args);
    }
}

TEST(ProgramOptions, HelpVersionAndUsageErrors) {
    // Help wins even after other valid options; unknown options, an unknown language, an option
    // missing its value and a second file name are usage errors.
    const std::pair<std::vector<std::string>, Action> cases[] = {
        {{"--help"}, Action::Help},
        {{"--port", "x", "-h"}, Action::Help},
        {{"--version"}, Action::Version},
        {{"--colour"}, Action::Usage},
        {{"--language", "fr"}, Action::Usage},
        {{"--language"}, Action::Usage},
        {{"--port"}, Action::Usage},
        {{"a.dat", "b.dat"}, Action::Usage},
    };
    for (const auto& [args, action] : cases) {
        const auto p = ParseProgramArguments(args);
        EXPECT_EQ(p.action, action) << testing::PrintToString(args);
        // Only Usage carries an error text.
        EXPECT_EQ(p.error.empty(), action != Action::Usage) << testing::PrintToString(args);
    }
}

} // namespace
} // namespace orvik
