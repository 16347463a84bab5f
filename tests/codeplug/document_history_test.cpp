/*
 * Tests DocumentHistory against a channel-table fixture holding channels 1 to 3, marked saved
 * before the history is reset. A step is whatever changed the document's StateOf between commit
 * points. commit records a step under a name, undo and redo restore the whole state, and
 * subscribers hear announcements. Further cases cover empty commits, a new step dropping the redo
 * branch, absorbing a change without a step, and the rounds that bound nested announcements.
 */
#include "codeplug/document_history.h"

#include "channels/channel_clipboard.h"
#include "channels/channel_columns.h"
#include "channels/channel_rows.h"
#include "exchange/channel_csv_fixture.h"
#include "files/data_file.h"
#include "link/image_transfer.h"
#include "support/plug_files.h"

#include <algorithm>
#include <functional>

namespace orvik {
namespace {

// The golden data directory is found in the source tree through the ORVIK_SOURCE_DIR macro, pasted
// in front of the literal.
const std::filesystem::path kGolden = ORVIK_SOURCE_DIR "/tests/data";

class History : public test::ChannelCsvFixture {
  protected:
    // Saving before reset makes the starting state the saved baseline, which IsUnchanged compares
    // against once everything is undone.
    History() {
        addChannels({1, 2, 3});
        ctx.doc.saved = ctx.doc.working;
        ctx.history.reset(ctx.doc);
    }
    // Commits pending changes under a placeholder name. It returns false when nothing changed
    // since the last commit point.
    bool commit() {
        return ctx.history.commit(ctx.doc, [](const DocumentState&, const DocumentState&) {
            return TextTable{"", "step", "step"};
        });
    }
};

// Every kind of user step comes back whole on undo and is done again whole on redo.
TEST_F(History, EachStepUndoesAndRedoesByteForByte) {
    const std::vector<uint8_t> image = test::FileBytes(kGolden / "sixteen_channels.img").value();
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"cell edit", [&] { edit(2, kColRxFrequency, "445.50000"); }},
        {"paste of rows",
         [&] {
             // The comma operator runs the copy and then the paste inside one step, so a single
             // commit covers both.
             CopyChannels(ctx, 1, {1, 2}), PasteChannels(ctx, 1, 9);
         }},
        {"cut", [&] { CutChannels(ctx, 1, {2}); }},
        {"delete", [&] { DeleteChannels(ctx, 1, {3}); }},
        {"insert", [&] { InsertChannel(ctx, 1, 1); }},
        {"move",
         [&] {
             MoveChannels(ctx, 1, {1, 2}, 1);
         }},
        {"import",
         [&] {
             std::string csv(test::kCsvHeader);
             csv += "\n5,,446.00625\n6,,446.01875\n";
             import(csv);
         }},
        {"test data",
         [&] {
             TakeTestData(ctx.doc.factory, TestItems{1, 2, 3});
         }},
        {"read",
         [&] {
             std::copy(image.begin(), image.end(), ctx.link.image.begin());
             ctx.link.RadioModel = "RM40A", ctx.link.RadioBand = 1;
             DecodeImageIntoWorking(ctx);
         }},
    };
    // Each step must change the state, commit, undo back to before, and redo to after. It must
    // then leave nothing to redo, since the redone step is the newest.
    for (const auto& [what, step] : steps) {
        const DocumentState before = StateOf(ctx.doc);
        step();
        const DocumentState after = StateOf(ctx.doc);
        ASSERT_FALSE(after == before) << what << " changed nothing";
        ASSERT_TRUE(commit()) << what;
        ASSERT_TRUE(ctx.history.undo(ctx.doc)) << what;
        EXPECT_TRUE(StateOf(ctx.doc) == before) << what;
        ASSERT_TRUE(ctx.history.redo(ctx.doc)) << what;
        EXPECT_TRUE(StateOf(ctx.doc) == after) << what;
        EXPECT_FALSE(ctx.history.canRedo()) << what;
    }
}

// An empty commit gives false, and two edits before one commit merge into one step. After an undo,
// a new commit discards the redo branch, and the two remaining undos reach the saved document.
TEST_F(History, NothingStoredIsNoStepAndANewStepDropsWhatWasUndone) {
    EXPECT_FALSE(commit());
    edit(1, kColRxFrequency, "440.00000");
    edit(1, kColRxFrequency, "441.00000"); // two stores before one commit point: one step
    ASSERT_TRUE(commit());
    edit(2, kColRxFrequency, "442.00000");
    ASSERT_TRUE(commit());
    ASSERT_TRUE(ctx.history.undo(ctx.doc));
    edit(3, kColRxFrequency, "443.00000");
    ASSERT_TRUE(commit());
    EXPECT_FALSE(ctx.history.canRedo());
    ASSERT_TRUE(ctx.history.undo(ctx.doc));
    ASSERT_TRUE(ctx.history.undo(ctx.doc));
    EXPECT_FALSE(ctx.history.canUndo());
    EXPECT_TRUE(IsUnchanged(ctx.doc)) << "undone back to the saved document";
}

// nameNextStep replaces the name the commit callback would give. Indices 1 and 2 pick out the two
// given texts. A subscriber hears one announcement per undo, and resetting its token unsubscribes
// it.
TEST_F(History, AStepTakesTheNameItWasGivenAndSubscribersHearUndoUntilTheyLeave) {
    int heard = 0;
    auto token = ctx.history.subscribe([&] { ++heard; });
    ctx.history.nameNextStep({"", "Batch Channel Edit", "批信道编辑"});
    edit(1, kColRxFrequency, "440.00000");
    ASSERT_TRUE(commit());
    EXPECT_EQ(ctx.history.undoName()[1], "Batch Channel Edit");
    heard = 0; // the edit itself was announced as it was made
    ctx.history.undo(ctx.doc);
    EXPECT_EQ(ctx.history.redoName()[2], "批信道编辑");
    EXPECT_EQ(heard, 1);
    token.reset();
    ctx.history.redo(ctx.doc);
    EXPECT_EQ(heard, 1);
}

// absorb takes the current document as the baseline without recording anything. A normalisation
// made while showing the document therefore leaves nothing to commit or undo.
TEST_F(History, ANormalisationOnShowIsTakenWithoutAStep) {
    ctx.doc.working.Keys.Key[0] = 0;
    ctx.history.absorb(ctx.doc);
    EXPECT_FALSE(commit());
    EXPECT_FALSE(ctx.history.canUndo());
}

// A redraw that announces again (a window storing what it held) is one more round, not a
// call inside the round; a window that always asks cannot hang the program.
TEST_F(History, AnAnnouncementDuringOneIsAnotherRoundAndRoundsEnd) {
    // heard counts the first announcement plus the later rounds. Once gives 1 + 1 = 2; always
    // stops at 4 even though each redraw asks again.
    struct Case {
        const char* what;
        int asksAgain; // how many times the listener announces from its redraw
        int heard;
    } cases[] = {{"once", 1, 2}, {"always", 1000, 4}};
    for (const auto& c : cases) {
        int heard = 0, depth = 0, deepest = 0, asks = c.asksAgain;
        const auto token = ctx.history.subscribe([&] {
            ++heard;
            // depth would pass 1 only if announce called the listener from inside itself. deepest
            // staying at 1 shows nested announcements are deferred to a later round.
            deepest = std::max(deepest, ++depth);
            if (asks-- > 0)
                ctx.history.announce();
            --depth;
        });
        ctx.history.announce();
        EXPECT_EQ(heard, c.heard) << c.what;
        EXPECT_EQ(deepest, 1) << c.what;
    }
}

} // namespace
} // namespace orvik
