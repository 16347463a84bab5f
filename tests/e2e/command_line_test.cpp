#include "support/process_run.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

// Both programs as a user meets them on a shell with no display at all: no X or Wayland
// connection and no Qt platform chosen.
test::ProcessResult runWithoutDisplay(const std::string& program, const std::string& option) {
    return test::RunProgram("/usr/bin/env",
                            {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM",
                             ORVIK_BIN_DIR "/" + program, option});
}

TEST(CommandLine, HelpVersionAndUnknownOptions) {
    for (const std::string program : {"orvik", "orvik-cli"}) {
        const auto help = runWithoutDisplay(program, "--help");
        EXPECT_EQ(help.status, 0) << program << help.err;
        EXPECT_TRUE(help.out.starts_with("usage: " + program + " ")) << help.out;
        EXPECT_EQ(help.err, "") << program;

        const auto version = runWithoutDisplay(program, "--version");
        EXPECT_EQ(version.status, 0) << program << version.err;
        EXPECT_TRUE(version.out.starts_with(program + " ")) << version.out;
        EXPECT_EQ(version.out.find('\n'), version.out.size() - 1) << "one line";

        const auto wrong = runWithoutDisplay(program, "--frobnicate");
        EXPECT_EQ(wrong.status, 2) << program;
        EXPECT_EQ(wrong.out, "") << program;
        EXPECT_NE(wrong.err.find("unknown option --frobnicate"), std::string::npos) << wrong.err;
        EXPECT_NE(wrong.err.find("usage: " + program + " "), std::string::npos) << wrong.err;
    }
}

} // namespace
} // namespace orvik
