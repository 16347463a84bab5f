/*
 * Drives the channel CSV import and export commands end to end against files in a temporary
 * folder, with a scripted prompter answering the dialogs and recording each message. Each test
 * queues the file names or answers the commands will ask for, then calls ExportChannels or
 * ImportChannels. It then checks the messages in prompter.shown, their icons, and the document's
 * working channels. The stock-plan test replaces the file dialog with ImportDialogs callbacks that
 * capture locals by reference, so changing those locals between calls moves the Cancel from one
 * step to the next.
 */
#include "shell/channel_exchange_commands.h"

#include "channels/channel_fixture.h"
#include "exchange/channel_csv_file.h"
#include "exchange/channel_csv_fixture.h"
#include "shell/remembered_folders.h"
#include "support/temp_dir.h"

#include <fstream>

namespace orvik {
namespace {

// Adds a temporary folder to the CSV fixture: path gives a name's full path inside it, and
// writeText creates or overwrites that file with the given text.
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
    ctx.doc.DocumentUntitled = false;
    // A row states its TX: the channels come back with theirs entered.
    auto channels = ctx.doc.working.Channels;
    for (ChannelRecord& rec : channels)
        rec.TxUnset = 0;
    prompter.fileNames.push_back(path("out.csv"));
    // ProposedFile builds the suggestion from the document path, so /somewhere/site.dat gives
    // /somewhere/site.csv; the file actually written is the name queued in fileNames.
    ASSERT_TRUE(ExportChannels(ctx, ProposedFile(ctx.doc, {}, ".csv")));
    EXPECT_EQ(prompter.suggestedNames.back(), "/somewhere/site.csv");
    EXPECT_EQ(prompter.shown.back(), "3 channels written to " + path("out.csv") + ".");

    // Removes channels one at a time until none remain, so the three imported rows land in an
    // empty list and the final comparison is exact.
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
    // A header and one data row that the import rejects: the file parses but yields no channel.
    allBad += "\n17,,440.0\n";
    writeText("all-bad.csv", allBad);
    std::filesystem::create_directory(path("folder.csv"));
    writeText("huge.csv", "");
    // One byte over kCsvFileLimit; the expected message names that limit as 4 MiB.
    std::filesystem::resize_file(path("huge.csv"), kCsvFileLimit + 1);
    struct Case {
        std::optional<std::string> chosen;
        std::string says; // the start of the message, empty for none
    };
    // A chosen value of nullopt is a cancelled open dialog, after which only the dialog itself is
    // recorded.
    const Case cases[] = {
        {std::nullopt, ""},
        {path("missing.csv"), path("missing.csv") + ": no such file."},
        {path("folder.csv"), path("folder.csv") + " is a folder, not a file."},
        {path("huge.csv"), path("huge.csv") + " cannot be read: it is larger than 4 MiB"},
        {path("no-header.csv"), path("no-header.csv") + ":\nThe file has no"},
        {path("all-bad.csv"), "No channel could be imported; the document is unchanged.\nLine 2: "},
    };
    // One snapshot is compared after every case, so any failed import that touched working shows
    // up, whichever case it was.
    const auto before = ctx.doc.working;
    for (const auto& c : cases) {
        prompter.shown.clear();
        prompter.openNames.push_back(c.chosen);
        EXPECT_FALSE(ImportChannels(ctx));
        EXPECT_TRUE(ctx.doc.working == before);
        if (c.says.empty()) {
            EXPECT_EQ(prompter.shown, std::vector<std::string>{"<open dialog>"});
        } else {
            // The open dialog comes first, then the error; only the start of the error is fixed
            // here, so the check uses starts_with.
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
    // 21 line breaks make 22 lines: the summary, 20 rejected rows, and a closing line; 25 rejected
    // minus 20 listed gives the 5 more.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 21);
    EXPECT_TRUE(report.ends_with("\n... and 5 more rows.")) << report;
    // A clean import showed Information; here any rejected row turns it into Warning.
    EXPECT_EQ(prompter.kinds.back().first, Icon::Warning);
}

TEST_F(ChannelExchangeCommands, AnExportThatCannotBeWrittenSaysWhy) {
    addChannels({1});
    // A folder under the chosen name makes the write fail.
    std::filesystem::create_directory(path("taken.csv"));
    prompter.fileNames.push_back(path("taken.csv"));
    EXPECT_FALSE(ExportChannels(ctx, "site.csv"));
    EXPECT_TRUE(prompter.shown.back().starts_with(path("taken.csv") + " could not be written: "))
        << prompter.shown.back();
    // A cancelled save dialog fails quietly: the dialog is the last thing shown, with no error
    // after it.
    prompter.fileNames.push_back(std::nullopt);
    EXPECT_FALSE(ExportChannels(ctx, "site.csv"));
    EXPECT_EQ(prompter.shown.back(), "<save dialog>");
}

// The shipped plans are offered beside a file; a plan longer than the radio is cut to the
// ticked rows from the chosen position; the preview sees the plan before anything changes,
// and a Cancel anywhere leaves the document as it was.
TEST_F(ChannelExchangeCommands, AStockPlanIsPickedPreviewedAndAppliedOnOk) {
    // The stock plans are copied in, and ctx.folder.dir points at their parent so that the source
    // dialog can list them.
    std::filesystem::copy(ORVIK_SOURCE_DIR "/resources/Stock", dir.path() / "Stock");
    ctx.folder.dir = dir.path();
    addChannels({1});
    const auto before = ctx.doc.working;

    std::vector<std::string> offered;
    std::optional<std::filesystem::path> source;
    std::vector<std::string> rowsShown;
    std::optional<PickedPlanRows> picked;
    std::vector<std::string> previewed;
    bool ok = false;
    // Each callback records what it was given and returns a local captured by reference, so
    // setting source, picked or ok between calls moves the Cancel one step further.
    const ImportDialogs dialogs{
        [&](const std::vector<StockList>& lists) {
            for (const auto& list : lists)
                offered.push_back(list.name);
            return source;
        },
        [&](const std::vector<StockRow>& rows) {
            for (const auto& row : rows)
                rowsShown.push_back(row.location + " " + row.frequency);
            return picked;
        },
        [&](const CsvImportResult& plan) {
            for (const auto& ch : plan.channels)
                previewed.push_back(std::to_string(ch.location) + " " + ch.rx);
            previewed.insert(previewed.end(), plan.notes.begin(), plan.notes.end());
            return ok;
        }};

    EXPECT_FALSE(ImportChannels(ctx, dialogs)) << "Cancel on the source";
    EXPECT_EQ(offered, (std::vector<std::string>{"Business-US", "China-Public-409", "FRS-GMRS",
                                                 "Freenet-Germany", "LPD433", "MURS", "PMR446",
                                                 "UHF-CB-Australia"}));
    source = dir.path() / "Stock" / "UHF-CB-Australia.csv";
    EXPECT_FALSE(ImportChannels(ctx, dialogs)) << "Cancel on the picker";
    // 80 rows are offered, and index 40 is the 41st row, location 41.
    ASSERT_EQ(rowsShown.size(), 80u);
    EXPECT_EQ(rowsShown[40], "41 476.437500");
    picked = PickedPlanRows{{7, 44, 42}, 15}; // the file's lines of channels 5, 42 and 40
    EXPECT_FALSE(ImportChannels(ctx, dialogs)) << "Cancel on the preview";
    // From position 15, only two of the three ticked rows are placed, at 15 and 16; the plan's
    // notes follow its channels in the same list.
    EXPECT_EQ(previewed, (std::vector<std::string>{
                             "15 476.52500", "16 476.46250",
                             "Names and comments are not kept: the radio has no channel names."}));
    // Nothing reached the document while the preview was cancelled.
    EXPECT_TRUE(ctx.doc.working == before);

    ok = true;
    prompter.shown.clear();
    EXPECT_TRUE(ImportChannels(ctx, dialogs));
    EXPECT_EQ(channelNumbers(), (std::vector<int>{1, 15, 16}));
    EXPECT_EQ(FindChannel(ctx, 15)->TxFrequency.value(), "47727500");
    // After an accepted preview, the import adds no message of its own.
    EXPECT_TRUE(prompter.shown.empty()) << "the preview said it all";

    // A long file of the user's own keeps its locations: no picker.
    std::string own = "Location,Frequency\n";
    for (int n = 1; n <= 20; ++n)
        own += std::to_string(n) + ",440\n";
    writeText("own.csv", own);
    // An empty path returned by the first dialog means a file of the user's own, which is then
    // taken from the open dialog through openNames.
    source = std::filesystem::path{};
    prompter.openNames.push_back(path("own.csv"));
    rowsShown.clear();
    EXPECT_TRUE(ImportChannels(ctx, dialogs));
    EXPECT_TRUE(rowsShown.empty());
    // The file has 20 rows, yet the document ends with 16 channels.
    EXPECT_EQ(ctx.doc.working.ChannelCount, 16);
}

} // namespace
} // namespace orvik
