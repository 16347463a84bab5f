/*
 * Drives the document's save and open paths against a real folder for each test. SaveDocument
 * writes a 2019-byte data file plus a 6-byte companion whose name CompanionPath derives, and
 * OpenDocument reads both back into the context's document and model state. The fixture hands each
 * test a TestApp, which bundles a temporary root, the context and a scripted prompter, so both
 * written files and shown prompts can be checked afterwards. Refused opens are compared with a
 * snapshot of the document taken before the call. A document counts as unchanged only after a save
 * or open succeeds.
 */
#include "files/data_file.h"

#include "support/full_disk.h"
#include "support/plug_files.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::SamplePlug;
using test::TestApp;
using test::WriteBytes;
using test::WritePlug;

// Members are built in declaration order, so app exists before ctx binds a reference into it;
// swapping the two would bind to an unbuilt object.
class DataFile : public ::testing::Test {
  protected:
    TestApp app;
    AppContext& ctx = app.ctx;
    // Puts a bare name in the test's own temporary root, so the companion derived from it lands in
    // the same folder.
    std::filesystem::path file(const char* name) const { return app.root.path() / name; }
};

TEST_F(DataFile, SaveThenOpenRestoresDocumentAndCompanion) {
    ctx.doc.working = SamplePlug();
    ctx.doc.workingCompanion = {1, 0, 1};
    ASSERT_TRUE(SaveDocument(ctx, file("radio.dat")));
    // The data file is the whole serialized record; the companion holding the three settings takes
    // 6 bytes.
    EXPECT_EQ(std::filesystem::file_size(file("radio.dat")), 2019u);
    EXPECT_EQ(std::filesystem::file_size(file("radio.NVD")), 6u);
    // A successful save gives the document a name, so it stops counting as untitled.
    EXPECT_FALSE(ctx.doc.DocumentUntitled);

    // Clearing both halves first proves the open replaces them rather than leaving the earlier
    // values in place.
    ctx.doc.working = CodePlug{};
    ctx.doc.workingCompanion = {};
    ASSERT_TRUE(OpenDocument(ctx, file("radio.dat")));
    EXPECT_EQ(ctx.doc.working.MessageLine1.value(), "HELLO");
    EXPECT_EQ(ctx.doc.workingCompanion, (CompanionSettings{1, 0, 1}));
    EXPECT_EQ(ctx.doc.DocumentPath, file("radio.dat").string());
    EXPECT_TRUE(IsUnchanged(ctx.doc));
    // The companion sat beside the data file, so the open has nothing to report.
    EXPECT_TRUE(app.prompter.shown.empty());
}

TEST_F(DataFile, OpenWithoutCompanionGivesZeros) {
    // WritePlug writes only the data file, so no companion exists; the nonzero starting settings
    // show the open resets them rather than keeping them.
    WritePlug(file("plain.dat"), SamplePlug());
    ctx.doc.workingCompanion = {1, 1, 1};
    ASSERT_TRUE(OpenDocument(ctx, file("plain.dat")));
    EXPECT_EQ(ctx.doc.workingCompanion, CompanionSettings{});
}

TEST_F(DataFile, OpenSetsModelAndBandFromTheFile) {
    // Band code 0 in the file must drive the model state: its text, its upper limit of 174 and the
    // range-check flag.
    WritePlug(file("vhf.dat"), SamplePlug("RM40A", 0));
    ASSERT_TRUE(OpenDocument(ctx, file("vhf.dat")));
    EXPECT_EQ(ctx.model.BandText, "136 - 174 MHz");
    EXPECT_EQ(ctx.model.BandHigh, 174);
    EXPECT_EQ(ctx.model.QuietRangeCheck, 0);
}

// Every refused file leaves the document, its path and its saved copy exactly as they were.
TEST_F(DataFile, RefusedFilesLeaveTheDocumentAlone) {
    // Copies the serialized record into a growable vector, so cases can lengthen, shorten or write
    // it raw.
    const auto serialized = [](CodePlug p) {
        const auto b = SerializeCodePlug(p);
        return std::vector<uint8_t>(b.begin(), b.end());
    };
    // Starts from a good sample and applies one field edit, so each corrupt file differs from a
    // valid one in a single spot.
    auto corrupt = [&](auto spoil) {
        auto p = SamplePlug();
        spoil(p);
        return serialized(p);
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    // One byte more and one byte less bracket the only accepted size: 2020 and 2018 both give the
    // version error.
    auto longer = serialized(SamplePlug());
    longer.push_back(0);
    auto shorter = serialized(SamplePlug());
    shorter.pop_back();
    // Three messages sort the refusals: wrong size or empty gives the version error, an unknown
    // model the model error, and out-of-range counts, channel numbers, band codes or a repeated
    // channel number the plain file error.
    const Case cases[] = {
        {"2018 bytes", shorter, "file version error."},
        {"2020 bytes", longer, "file version error."},
        {"empty", {}, "file version error."},
        {"unknown model", serialized(SamplePlug("XR100")), "Model Error!"},
        {"channel count 200", corrupt([](CodePlug& p) { p.ChannelCount = 200; }), "file error."},
        {"DTMF count -1", corrupt([](CodePlug& p) { p.DtmfMemoryCount = -1; }), "file error."},
        {"reserved count 17", corrupt([](CodePlug& p) { p.ReservedListCount = 17; }),
         "file error."},
        {"FleetSync count 9", corrupt([](CodePlug& p) { p.FleetSyncListCount = 9; }),
         "file error."},
        {"channel number 17", corrupt([](CodePlug& p) { p.Channels[1].ChannelNumber = 17; }),
         "file error."},
        {"band code 3", corrupt([](CodePlug& p) { p.BandCode = 3; }), "file error."},
        {"band code -1", corrupt([](CodePlug& p) { p.BandCode = -1; }), "file error."},
        {"channel twice", corrupt([](CodePlug& p) { p.Channels[1].ChannelNumber = 1; }),
         "file error."},
    };
    for (const auto& c : cases) {
        // A fresh app per case keeps one case's prompts and files from reaching the next.
        TestApp fresh;
        auto& fctx = fresh.ctx;
        fctx.doc.working = SamplePlug();
        // The unsaved edit makes working differ from saved, so the last check can show a refused
        // open leaves the document modified.
        fctx.doc.working.MessageLine2.set("UNSAVED");
        const auto before = fctx.doc;
        const auto path = fresh.root.path() / "bad.dat";
        WriteBytes(path, c.bytes);
        EXPECT_FALSE(OpenDocument(fctx, path)) << c.name;
        // Exactly one prompt is expected, and only its first line is compared.
        EXPECT_EQ(fresh.prompter.firstLines(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(fctx.doc.working, before.working) << c.name;
        EXPECT_EQ(fctx.doc.saved, before.saved) << c.name;
        EXPECT_EQ(fctx.doc.DocumentPath, before.DocumentPath) << c.name;
        EXPECT_FALSE(IsUnchanged(fctx.doc)) << c.name;
    }
}

// A path with nothing at it is a plain file error, not a version error.
TEST_F(DataFile, MissingFileIsAFileError) {
    EXPECT_FALSE(OpenDocument(ctx, file("nowhere.dat")));
    EXPECT_EQ(app.prompter.firstLines(), std::vector<std::string>{"file error."});
}

TEST_F(DataFile, SaveOverALongerFileLeavesExactly2019Bytes) {
    // The 5000 filler bytes exceed the record, so a save that only overwrote the start would leave
    // 5000 - 2019 = 2981 stale bytes behind.
    WriteBytes(file("big.dat"), std::vector<uint8_t>(5000, 0xAB));
    ctx.doc.working = SamplePlug();
    ASSERT_TRUE(SaveDocument(ctx, file("big.dat")));
    EXPECT_EQ(std::filesystem::file_size(file("big.dat")), 2019u);
}

// A disk that fills up half-way: the previous file survives whole, nothing is left
// behind, and the document still counts as modified.
TEST_F(DataFile, FailedSaveKeepsThePreviousFileAndTheModifiedState) {
    const auto target = file("keep.dat");
    WritePlug(target, SamplePlug());
    // The bytes taken before the failing save are what the target must still hold afterwards.
    const auto before = test::FileBytes(target);
    ctx.doc.working = SamplePlug();
    ctx.doc.working.MessageLine1.set("CHANGED");
    // Setting the untitled flag by hand shows that a failed save does not clear it.
    ctx.doc.DocumentUntitled = true;
    ASSERT_FALSE(IsUnchanged(ctx.doc));

    EXPECT_FALSE(test::SaveWithFullDisk(ctx, target));
    EXPECT_EQ(app.prompter.firstLines(), std::vector<std::string>{"file error."});
    EXPECT_EQ(test::FileBytes(target), before);
    EXPECT_FALSE(IsUnchanged(ctx.doc));
    EXPECT_TRUE(ctx.doc.DocumentUntitled);
    for (const auto& entry : std::filesystem::directory_iterator(app.root.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(DataFile, SaveAsWhileUntitledAsksForAName) {
    ctx.doc.working = SamplePlug();
    ctx.doc.DocumentUntitled = true;
    // The prompter's answers are queued; nullopt stands for a cancelled name dialog, so the first
    // call returns false and saves nothing.
    app.prompter.fileNames.push_back(std::nullopt);
    EXPECT_FALSE(SaveOrSaveAs(ctx));
    app.prompter.fileNames.push_back(file("named.dat").string());
    EXPECT_TRUE(SaveOrSaveAs(ctx));
    EXPECT_EQ(ctx.doc.DocumentPath, file("named.dat").string());
    // The companion follows the name chosen in the dialog.
    EXPECT_TRUE(std::filesystem::exists(file("named.NVD")));
}

// Stored pairs keep their names; any other name keeps its companion in its own folder.
TEST(CompanionPath, ReplacesTheFileNamesExtension) {
    // Any last extension is replaced whatever its case or length, a name without one gains .NVD, a
    // dot in a folder name is ignored, only the final dot-part of site.v2.dat goes, and .dat alone
    // counts as an extension.
    const std::pair<const char*, const char*> cases[] = {
        {"/x/radio.dat", "/x/radio.NVD"},  {"/x/radio.DAT", "/x/radio.NVD"},
        {"radio.dat", "radio.NVD"},        {"/x/.dat", "/x/.NVD"},
        {"/x/radio.data", "/x/radio.NVD"}, {"/x/radio.d", "/x/radio.NVD"},
        {"sub/ab", "sub/ab.NVD"},          {"ab", "ab.NVD"},
        {"/x.y/radio", "/x.y/radio.NVD"},  {"/x/site.v2.dat", "/x/site.v2.NVD"},
    };
    for (const auto& [data, companion] : cases)
        EXPECT_EQ(CompanionPath(data), companion) << data;
}

} // namespace
} // namespace orvik
