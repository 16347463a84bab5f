/*
 * Tests the version table read from Version.ini and the switch to another installed release.
 * LoadVersionInfo turns the file into soft versions and version pairs, and VersionsGoTogether
 * checks a pair against them. SwitchToVersionFor starts the release named by the first matching
 * pair and ends this one through the fake launcher. The OpenOtherRelease fixture drives
 * OpenDocument on a file of another version; there the prompter's answers decide whether the open
 * goes on, unsaved work is offered for saving, or the other release starts.
 */
#include "files/versions.h"

#include "app/texts.h"
#include "files/data_file.h"
#include "platform/file_io.h"
#include "support/plug_files.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::TestApp;

void writeText(const std::filesystem::path& p, const std::string& text) {
    // The string's bytes are viewed through a span, not copied, and handed to WriteFileWhole.
    WriteFileWhole(p, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

TEST(Versions, ShippedPairsGoTogether) {
    TestApp app;
    const auto info = LoadVersionInfo(app.root.path() / "Version.ini");
    // Only exactly equal versions go together, so the prefix V30 does not match V300.
    ASSERT_EQ(info.VersionPairs.size(), 2u);
    EXPECT_TRUE(VersionsGoTogether(info, "V300", "V300"));
    EXPECT_TRUE(VersionsGoTogether(info, "V200", "V200"));
    EXPECT_FALSE(VersionsGoTogether(info, "V300", "V200"));
    EXPECT_FALSE(VersionsGoTogether(info, "V300", "V30"));
}

// A damaged or missing file must not lock the user out: a version then goes with itself.
TEST(Versions, BrokenVersionFileFallsBackToSameVersionOnly) {
    // These cases are a missing file, an empty count, a count that is not a number, and a zero
    // count. Each must leave VersionPairs empty.
    const char* files[] = {
        nullptr,
        "[Version]\nSoftVersionCount=\nFirmVersionCount=2\n[Firm]\nFirm0=V300V200\n",
        "[Version]\nSoftVersionCount=1\nFirmVersionCount=two\n[Firm]\nFirm0=V300V200\n",
        "[Version]\nSoftVersionCount=1\nFirmVersionCount=0\n",
    };
    for (const char* text : files) {
        test::TempDir dir;
        if (text)
            writeText(dir.path() / "Version.ini", text);
        const auto info = LoadVersionInfo(dir.path() / "Version.ini");
        EXPECT_TRUE(info.VersionPairs.empty()) << (text ? text : "missing");
        EXPECT_TRUE(VersionsGoTogether(info, "V300", "V300"));
        EXPECT_FALSE(VersionsGoTogether(info, "V300", "V200"));
    }
}

// A count never costs more than the entries the file holds; one that is negative or no
// number marks the file as damaged, as an empty one does.
TEST(Versions, CountsTakeNoMoreThanTheFileHolds) {
    // Both counts get the same text, and the file holds two entries of each kind. The largest int
    // therefore yields 2, while a number too big for an int, a negative one, or one with trailing
    // letters yields none.
    const std::pair<const char*, std::size_t> cases[] = {
        {"2147483647", 2}, {"99999999999999999999", 0}, {"-1", 0}, {"-2147483648", 0}, {"2x", 0},
        {"1", 1},
    };
    for (const auto& [count, pairs] : cases) {
        test::TempDir dir;
        writeText(dir.path() / "Version.ini",
                  std::string("[Version]\nSoftVersionCount=") + count + "\nFirmVersionCount=" +
                      count + "\n[Soft]\nVersion0=V300\nVersion1=V200\n[Firm]\n" +
                      "Firm0=V300V300\nFirm1=V200V200\n");
        const auto info = LoadVersionInfo(dir.path() / "Version.ini");
        EXPECT_EQ(info.VersionPairs.size(), pairs) << count;
        EXPECT_EQ(info.SoftVersions.size(), pairs) << count;
    }
}

TEST(Versions, FirstPairWinsForTheSwitch) {
    TestApp app;
    // Lowercase and uppercase section and key names show the reader ignores case. Both pairs end
    // in V200, and the first pair wins, so V250 is started.
    writeText(app.root.path() / "Version.ini",
              "[version]\nsoftversioncount=1\nFIRMVERSIONCOUNT=2\n[Firm]\n"
              "Firm0=V250V200\nFirm1=V200V200\n");
    app.ctx.versions = LoadVersionInfo(app.root.path() / "Version.ini");
    EXPECT_TRUE(SwitchToVersionFor(app.ctx, "V200"));
    // A release is started as root/<version>/orvik, and this one is told to end.
    EXPECT_EQ(app.launcher.started,
              std::vector<std::string>{(app.root.path() / "V250" / "orvik").string()});
    EXPECT_TRUE(app.launcher.ended);
}

TEST(Versions, MismatchTextNamesBothVersions) {
    TestApp app;
    EXPECT_EQ(DisplayVersion("V300"), "V3.00");
    // DisplayVersion puts a dot after the first digit, so V200 reads V2.00. The three lines are
    // joined with CR LF.
    EXPECT_EQ(VersionMismatchText(app.ctx, "V300", "V200"),
              "The data or radio belongs to another program version. Change to the program "
              "version that goes with it?\r\nVersion of the data or radio: V2.00\r\n"
              "Version of this program: V3.00");
}

TEST(Versions, NoMatchingReleaseIsReported) {
    TestApp app;
    app.ctx.versions = LoadVersionInfo(app.root.path() / "Version.ini");
    EXPECT_FALSE(SwitchToVersionFor(app.ctx, "V999"));
    EXPECT_EQ(
        app.prompter.shown,
        std::vector<std::string>{"No installed program version goes with this data or radio."});
    EXPECT_TRUE(app.launcher.started.empty());
}

TEST(Versions, ReleaseThatWillNotStartKeepsThisOneRunning) {
    TestApp app;
    app.ctx.versions = LoadVersionInfo(app.root.path() / "Version.ini");
    // The launcher's error text must reach the user, and this release must keep running.
    app.launcher.failure = "No such file";
    EXPECT_FALSE(SwitchToVersionFor(app.ctx, "V200"));
    EXPECT_FALSE(app.launcher.ended);
    ASSERT_EQ(app.prompter.shown.size(), 1u);
    EXPECT_NE(app.prompter.shown[0].find("No such file"), std::string::npos);
}

class OpenOtherRelease : public ::testing::Test {
  protected:
    TestApp app;
    // The file holds model RM40B and is reported as belonging to V200. The six zero bytes give it
    // a companion file.
    std::filesystem::path file = app.root.path() / "b.dat";
    void SetUp() override {
        app.ctx.versions = LoadVersionInfo(app.root.path() / "Version.ini");
        test::WritePlug(file, test::SamplePlug("RM40B"));
        test::WriteBytes(CompanionPath(file), std::vector<uint8_t>(6, 0));
    }
};

TEST_F(OpenOtherRelease, AnsweringNoStillOpensTheFile) {
    app.prompter.answers = {Answer::No};
    // No declines the switch, but the file still opens and its model code becomes current.
    EXPECT_TRUE(OpenDocument(app.ctx, file));
    ASSERT_EQ(app.prompter.shown.size(), 1u);
    EXPECT_EQ(app.prompter.shown[0], VersionMismatchText(app.ctx, "V300", "V200"));
    EXPECT_EQ(app.ctx.model.ModelCodeText, "RM40B");
    EXPECT_TRUE(app.launcher.started.empty());
}

TEST_F(OpenOtherRelease, AnsweringYesStartsTheOtherReleaseAndEnds) {
    app.prompter.answers = {Answer::Yes};
    EXPECT_FALSE(OpenDocument(app.ctx, file));
    EXPECT_EQ(app.launcher.started,
              std::vector<std::string>{(app.root.path() / "V200" / "orvik").string()});
    EXPECT_TRUE(app.launcher.ended);
}

// Unsaved work is offered for saving before this release ends.
TEST_F(OpenOtherRelease, UnsavedChangesAreOfferedFirst) {
    app.ctx.doc.working.MessageLine1.set("UNSAVED");
    const auto modified = app.ctx.tr(app.ctx.texts.msg.FileModified);

    // Cancel keeps this release; the open goes on as after No.
    app.prompter.answers = {Answer::Yes, Answer::Cancel};
    EXPECT_TRUE(OpenDocument(app.ctx, file));
    EXPECT_EQ(app.prompter.shown.back(), modified);
    EXPECT_TRUE(app.launcher.started.empty());

    app.ctx.doc.working.MessageLine1.set("UNSAVED");
    app.ctx.doc.DocumentUntitled = true;
    // An untitled document has no file to save to, so saving goes through the file-name dialog,
    // which returns kept.dat.
    app.prompter.answers = {Answer::Yes, Answer::Yes};
    app.prompter.fileNames = {(app.root.path() / "kept.dat").string()};
    EXPECT_FALSE(OpenDocument(app.ctx, file));
    EXPECT_TRUE(std::filesystem::exists(app.root.path() / "kept.dat"));
    EXPECT_EQ(app.launcher.started.size(), 1u);
    EXPECT_TRUE(app.launcher.ended);
}

TEST_F(OpenOtherRelease, UnsavedChangesCanBeLeftBehind) {
    app.ctx.doc.working.MessageLine1.set("UNSAVED");
    // No to the save question drops the changes, and the switch goes ahead.
    app.prompter.answers = {Answer::Yes, Answer::No};
    EXPECT_FALSE(OpenDocument(app.ctx, file));
    EXPECT_EQ(app.launcher.started.size(), 1u);
}

} // namespace
} // namespace orvik
