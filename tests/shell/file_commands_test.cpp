/*
 * Tests the New, Open, Save and Exit file commands on a started TestApp, whose scripted prompter
 * hands out queued answers and file names and records each question or dialog in shown. Setting
 * MessageLine1 makes the commands treat the document as changed. Files are saved into the app's
 * temporary root. Tests that run several cases build a fresh TestApp for each case, so answers,
 * saved files and the edit never carry over from one case to the next.
 */
#include "shell/file_commands.h"

#include "files/data_file.h"
#include "files/versions.h"
#include "support/plug_files.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvik {
namespace {

// The fixture shares one started app; modify edits a single field so that the commands see unsaved
// changes.
class FileCommands : public ::testing::Test {
  protected:
    test::TestApp app;
    AppContext& ctx = app.ctx;
    test::ScriptedPrompter& prompter = app.prompter;
    std::filesystem::path file(const char* name) const { return app.root.path() / name; }
    void SetUp() override { app.start(); }
    void modify() { ctx.doc.working.MessageLine1.set("EDITED"); }
};

TEST_F(FileCommands, NewAsksFirst) {
    // Only one answer is queued: the first call is cancelled, and the second agrees once the queue
    // is empty.
    prompter.answers = {Answer::Cancel};
    EXPECT_FALSE(ConfirmNewDocument(ctx));
    EXPECT_TRUE(ConfirmNewDocument(ctx));
    EXPECT_EQ(prompter.shown[0], "All data will be cleared.");
}

// A modified document is offered for saving before the question about clearing it; Cancel
// at either question, or a save that does not happen, keeps it.
TEST_F(FileCommands, NewOnAModifiedDocumentOffersToSaveFirst) {
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        std::optional<std::string> saveName;
        bool agreed;
        std::vector<std::string> shown;
    };
    const std::string save = "File has been modify,save it now?";
    const std::string clear = "All data will be cleared.";
    const Case cases[] = {
        {"cancel", {Answer::Cancel}, {}, false, {save}},
        {"discard, then cancel", {Answer::No, Answer::Cancel}, {}, false, {save, clear}},
        {"discard", {Answer::No, Answer::Ok}, {}, true, {save, clear}},
        {"save", {Answer::Yes, Answer::Ok}, "kept.dat", true, {save, "<save dialog>", clear}},
        {"save, no name", {Answer::Yes}, std::nullopt, false, {save, "<save dialog>"}},
    };
    for (const auto& c : cases) {
        test::TestApp fresh;
        fresh.start();
        fresh.ctx.doc.working.MessageLine1.set("EDITED");
        fresh.prompter.answers = {c.answers.begin(), c.answers.end()};
        // A case with no save name queues nullopt, which cancels the save dialog if that dialog is
        // opened.
        fresh.prompter.fileNames = {
            c.saveName ? std::optional((fresh.root.path() / *c.saveName).string()) : std::nullopt};
        EXPECT_EQ(ConfirmNewDocument(fresh.ctx), c.agreed) << c.name;
        EXPECT_EQ(fresh.prompter.shown, c.shown) << c.name;
        // ConfirmNewDocument only decides: even when it agrees, the edit is still there
        // afterwards.
        EXPECT_EQ(fresh.ctx.doc.working.MessageLine1.value(), "EDITED") << c.name;
        // kept.dat exists only in the case that saved under that name.
        EXPECT_EQ(std::filesystem::exists(fresh.root.path() / "kept.dat"), c.saveName.has_value())
            << c.name;
    }
}

TEST_F(FileCommands, OpenOfferToSaveEachWay) {
    test::WritePlug(file("other.dat"), test::SamplePlug());
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        std::vector<std::optional<std::string>> saveNames;
        bool opens;
        bool savedFirst;
    };
    const Case cases[] = {
        {"cancel", {Answer::Cancel}, {}, false, false},
        {"no", {Answer::No}, {}, true, false},
        {"yes, then a name", {Answer::Yes}, {"kept.dat"}, true, true},
        {"yes, then no name", {Answer::Yes}, {std::nullopt}, false, false},
    };
    for (const auto& c : cases) {
        test::TestApp fresh;
        fresh.start();
        fresh.ctx.doc.working.MessageLine1.set("EDITED");
        fresh.prompter.answers = {c.answers.begin(), c.answers.end()};
        for (const auto& n : c.saveNames)
            fresh.prompter.fileNames.push_back(n ? std::optional((fresh.root.path() / *n).string())
                                                 : std::nullopt);
        fresh.prompter.openNames = {file("other.dat").string()};
        // closed and shown count calls to the two callbacks FileOpen takes; each runs once when
        // the file opens and never otherwise.
        int closed = 0, shown = 0;
        const bool opened = FileOpen(
            fresh.ctx, [&] { ++closed; }, [&] { ++shown; });
        EXPECT_EQ(opened, c.opens) << c.name;
        EXPECT_EQ(closed, c.opens ? 1 : 0) << c.name;
        EXPECT_EQ(shown, c.opens ? 1 : 0) << c.name;
        EXPECT_EQ(std::filesystem::exists(fresh.root.path() / "kept.dat"), c.savedFirst) << c.name;
        // A relative name is checked against the process's current folder.
        EXPECT_FALSE(std::filesystem::exists("new.dat")) << "never saved into the current folder";
    }
}

// The file belongs to another release: the switch takes the answer already given.
TEST_F(FileCommands, OpenAsksToSaveOnceWhenTheFileSwitchesRelease) {
    // A plug made with another model name, with release data loaded from Version.ini, so opening
    // it ends in the launcher starting something instead of the file loading here.
    test::WritePlug(file("other.dat"), test::SamplePlug("RM40B"));
    ctx.versions = LoadVersionInfo(app.root.path() / "Version.ini");
    modify();
    // Two answers are queued, yet the save question must appear only once.
    prompter.answers = {Answer::No, Answer::Yes};
    prompter.openNames = {file("other.dat").string()};
    EXPECT_FALSE(FileOpen(ctx, {}, {}));
    EXPECT_EQ(std::count(prompter.shown.begin(), prompter.shown.end(),
                         "File has been modify,save it now?"),
              1);
    EXPECT_EQ(app.launcher.started.size(), 1u);
    EXPECT_FALSE(ctx.doc.ChangesMayBeDropped) << "the answer holds for that command only";
}

TEST_F(FileCommands, OpenWithoutChangesGoesStraightToTheDialog) {
    // nullopt cancels the open dialog; with no changes, no question comes before the dialog.
    prompter.openNames = {std::nullopt};
    EXPECT_FALSE(FileOpen(ctx, {}, {}));
    EXPECT_EQ(prompter.shown, std::vector<std::string>{"<open dialog>"});
}

TEST_F(FileCommands, SaveOfAnUntitledDocumentIsSaveAs) {
    // An untitled document goes to the save dialog, and the chosen name becomes its path.
    prompter.fileNames = {file("first.dat").string()};
    EXPECT_TRUE(FileSave(ctx));
    EXPECT_EQ(prompter.shown, std::vector<std::string>{"<save dialog>"});
    EXPECT_EQ(ctx.doc.DocumentPath, file("first.dat").string());

    prompter.shown.clear();
    modify();
    // Saving the now-titled file again asks before overwriting; Cancel leaves the changes unsaved,
    // and with no answer queued the next save goes through.
    prompter.answers = {Answer::Cancel};
    EXPECT_FALSE(FileSave(ctx));
    EXPECT_EQ(prompter.shown[0], "\"first.dat\"file will be Overwrite,Continue?");
    EXPECT_FALSE(IsUnchanged(ctx.doc));
    EXPECT_TRUE(FileSave(ctx));
    EXPECT_TRUE(IsUnchanged(ctx.doc));
}

TEST_F(FileCommands, ExitWithUnsavedChanges) {
    // An unchanged document exits without a question.
    EXPECT_TRUE(MayExit(ctx));
    modify();
    prompter.answers = {Answer::Cancel};
    EXPECT_FALSE(MayExit(ctx));
    prompter.answers = {Answer::No};
    EXPECT_TRUE(MayExit(ctx));
    // Yes means save first; the nullopt file name cancels that save, and with it the exit.
    prompter.answers = {Answer::Yes};
    prompter.fileNames = {std::nullopt};
    EXPECT_FALSE(MayExit(ctx)) << "a cancelled Save As keeps the program open";
    prompter.answers = {Answer::Yes};
    prompter.fileNames = {file("exit.dat").string()};
    EXPECT_TRUE(MayExit(ctx));
    EXPECT_TRUE(std::filesystem::exists(file("exit.dat")));
}

} // namespace
} // namespace orvik
