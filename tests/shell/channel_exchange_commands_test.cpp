#include "shell/channel_exchange_commands.h"

#include "channels/channel_fixture.h"
#include "exchange/channel_csv_fixture.h"
#include "support/temp_dir.h"

#include <fstream>

namespace orvik {
namespace {

class ChannelExchangeCommands : public test::ChannelCsvFixture {
  protected:
    test::TempDir dir;
    std::string path(const char* name) { return (dir.path() / name).string(); }
    void writeText(const char* name, const std::string& text) { std::ofstream(path(name)) << text; }
};

// What goes out through the menu comes back through it, and the user is told both times.
TEST_F(ChannelExchangeCommands, ExportThenImportBringsTheChannelsBack) {
    addChannels({1, 2, 5});
    ctx.doc.DocumentPath = "/somewhere/site.dat";
    const auto channels = ctx.doc.working.Channels;
    prompter.fileNames.push_back(path("out.csv"));
    ASSERT_TRUE(ExportChannels(ctx));
    EXPECT_EQ(prompter.suggestedNames.back(), "/somewhere/site.csv");
    EXPECT_EQ(prompter.shown.back(), "3 channels written to " + path("out.csv") + ".");

    while (ctx.doc.working.ChannelCount > 0)
        RemoveChannelAt(ctx, 1);
    prompter.openNames.push_back(path("out.csv"));
    ASSERT_TRUE(ImportChannels(ctx));
    EXPECT_EQ(prompter.shown.back(), "Channels imported: 3. Rows rejected: 0.");
    EXPECT_EQ(prompter.kinds.back().first, Icon::Information);
    EXPECT_TRUE(ctx.doc.working.Channels == channels);
}

// Each way an import can fail says so and leaves the document exactly as it was.
TEST_F(ChannelExchangeCommands, AnImportThatCannotBeUsedChangesNothing) {
    addChannels({1});
    writeText("no-header.csv", "just some words\n");
    std::string allBad(test::kCsvHeader);
    allBad += "\n17,,440.0\n";
    writeText("all-bad.csv", allBad);
    std::filesystem::create_directory(path("folder.csv"));
    struct Case {
        std::optional<std::string> chosen;
        std::string says; // the start of the message, empty for none
    };
    const Case cases[] = {
        {std::nullopt, ""},
        {path("missing.csv"), path("missing.csv") + " cannot be read"},
        {path("folder.csv"), path("folder.csv") + " cannot be read"},
        {path("no-header.csv"), path("no-header.csv") + ":\nThe file has no"},
        {path("all-bad.csv"), "No channel could be imported; the document is unchanged.\nLine 2: "},
    };
    const auto before = ctx.doc.working;
    for (const auto& c : cases) {
        prompter.shown.clear();
        prompter.openNames.push_back(c.chosen);
        EXPECT_FALSE(ImportChannels(ctx));
        EXPECT_TRUE(ctx.doc.working == before);
        if (c.says.empty()) {
            EXPECT_EQ(prompter.shown, std::vector<std::string>{"<open dialog>"});
        } else {
            ASSERT_EQ(prompter.shown.size(), 2u);
            EXPECT_TRUE(prompter.shown.back().starts_with(c.says)) << prompter.shown.back();
        }
    }
}

// Good rows come in; the bad ones are listed, a screenful at most.
TEST_F(ChannelExchangeCommands, RejectedRowsAreListedUpToAScreenful) {
    std::string text(test::kCsvHeader);
    text += "\n1,,440.000000\n";
    for (int row = 0; row < 25; ++row)
        text += "20,,440.0\n";
    writeText("plan.csv", text);
    prompter.openNames.push_back(path("plan.csv"));
    ASSERT_TRUE(ImportChannels(ctx));
    const std::string& report = prompter.shown.back();
    EXPECT_TRUE(report.starts_with("Channels imported: 1. Rows rejected: 25.\nLine 3: ")) << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 21);
    EXPECT_TRUE(report.ends_with("\n... and 5 more rows.")) << report;
    EXPECT_EQ(prompter.kinds.back().first, Icon::Warning);
}

TEST_F(ChannelExchangeCommands, AnExportThatCannotBeWrittenSaysWhy) {
    addChannels({1});
    std::filesystem::create_directory(path("taken.csv"));
    prompter.fileNames.push_back(path("taken.csv"));
    EXPECT_FALSE(ExportChannels(ctx));
    EXPECT_TRUE(prompter.shown.back().starts_with(path("taken.csv") + " could not be written: "))
        << prompter.shown.back();
    prompter.fileNames.push_back(std::nullopt);
    EXPECT_FALSE(ExportChannels(ctx));
    EXPECT_EQ(prompter.shown.back(), "<save dialog>");
}

} // namespace
} // namespace orvik
