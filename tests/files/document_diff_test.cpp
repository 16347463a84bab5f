/*
 * Checks DocumentDiff, which compares two documents, each a CodePlug paired with its
 * CompanionSettings, and returns one line of text for each difference in the context's current
 * language. The fixture loads the main texts, keeps a sample plug and a default companion as the
 * left side, and diff() pairs them with an edited right side. Each case copies the left side and
 * makes one edit, so the expected line identifies the field touched. How a record is kept, meaning
 * padding, entry order and slots past the channel count, must never show up as a change.
 */
#include "files/document_diff.h"

#include "app/app_context.h"
#include "app/texts.h"
#include "support/fakes.h"
#include "support/plug_files.h"

#include <gtest/gtest.h>

#include <functional>

namespace orvik {
namespace {

class DocumentDiffs : public ::testing::Test {
  protected:
    test::ScriptedPrompter prompter;
    test::FakeLauncher launcher;
    // Declared after prompter and launcher, so both exist when the context takes them.
    AppContext ctx{{}, {prompter, launcher}};
    CodePlug a = test::SamplePlug();
    CompanionSettings companionA;

    // Every diff line is built from these texts, so they must be loaded before any diff runs.
    DocumentDiffs() { LoadMainTexts(ctx.texts); }

    std::vector<std::string> diff(const CodePlug& b, const CompanionSettings& companionB) {
        return DocumentDiff(ctx, {a, companionA}, {b, companionB});
    }
};

TEST_F(DocumentDiffs, EqualDocumentsReportNothing) {
    CodePlug b = a;
    // Padding and entry order are how a record is kept, not what it says.
    b.MessageLine1.bytes.fill(' ');
    // Rewrites the same word over space padding, so only the stored form of the line changes, not
    // its text.
    std::copy_n("HELLO", 5, b.MessageLine1.bytes.begin());
    // Channels are paired by ChannelNumber rather than by slot, as the renumbering test below also
    // shows, so a swap alone reports nothing.
    std::swap(b.Channels[0], b.Channels[1]);
    b.Channels[5].TxPower = 1; // beyond the channel count
    EXPECT_TRUE(diff(b, companionA).empty());
    // Equal documents raise no prompt either.
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(DocumentDiffs, EachChangedFieldIsReportedOnceInTheUsersTerms) {
    struct Case {
        // Edits the copies of both halves; line is a fragment that must appear inside the single
        // reported line.
        std::function<void(CodePlug&, CompanionSettings&)> edit;
        const char* line;
    };
    // Frequencies are stored as eight digits in units of 10 Hz, so 43562500 reads as 435.62500. A
    // named value reads by its name (power 1 gives Low -> High), while a value with no name prints
    // both sides as stored (power 7 gives 0 -> 7). Priority channels 255 and 256 both read as
    // none.
    const Case cases[] = {
        {[](auto& p, auto&) { p.ModelCode.set("RM40B"); }, "model"},
        {[](auto& p, auto&) { p.BandCode = 1; }, "band"},
        {[](auto& p, auto&) { p.Channels[0].RxFrequency.set("43562500"); },
         "channel 1 RX 435.12500 -> 435.62500"},
        {[](auto& p, auto&) { p.Channels[1].TxFrequency.set("44500000"); },
         "channel 2 TX none -> 445.00000"},
        {[](auto& p, auto&) { p.Channels[0].RxTone.set("0201"); },
         "channel 1 decode None -> D023N"},
        {[](auto& p, auto&) { p.Channels[0].TxPower = 1; }, "channel 1 power Low -> High"},
        {[](auto& p, auto&) { p.Channels[0].TxPower = 7; }, "channel 1 power 0 -> 7"},
        {[](auto& p, auto&) { p.Channels[1].ChannelSpacing = 1; },
         "channel 2 spacing 12.5K(Narrow) -> 25K(Wide)"},
        {[](auto& p, auto&) { p.Channels[0].ScanAdd = 1; }, "channel 1 scan add Del -> Add"},
        {[](auto& p, auto&) { p.Channels[0].BusyLockout = 3; },
         "channel 1 busy lock-out Off -> \"Option Signalling\""},
        {[](auto& p, auto&) { p.Channels[0].PttId = 3; }, "channel 1 PTT ID Off -> Both"},
        {[](auto& p, auto&) { p.Channels[0].OptSignal = 2; },
         "channel 1 option signalling None -> FleetSync"},
        {[](auto& p, auto&) { p.Channels[0].Reserved44 = 1; }, "channel 1 reserved 44 0 -> 1"},
        {[](auto& p, auto&) { p.ChannelCount = 1; }, "channel 2 removed"},
        {[](auto& p, auto&) { p.Options.SquelchLevel = 7; }, "Squelch Level"},
        {[](auto& p, auto&) { p.Options.Beep = 1; }, "Beep off -> on"},
        {[](auto& p, auto&) { p.Options.BeginOfTxCode.set("12"); }, " -> 12"},
        {[](auto&, auto& c) { c.AlertAllowed = 1; }, "off"},
        {[](auto& p, auto&) { p.Keys.Key[0] = 3; }, "PF1 None -> "},
        {[](auto& p, auto&) { p.Keys.Key[3] = 9; }, "PF2_1s 0 -> 9"},
        {[](auto& p, auto&) { p.Scan.Priority = 1; }, "Priority None -> Fixd"},
        {[](auto& p, auto&) { p.Scan.LookBackTimeA = 2; }, "Look Back Time A[s] 1.0 -> 2.0"},
        {[](auto& p, auto&) { p.Scan.PriorityChannels[2] = 5; }, "Priority Channel 3 0 -> 5"},
        {[](auto& p, auto&) { p.Dtmf.DtmfSpeed = 1; }, " 50 -> 100"},
        {[](auto& p, auto&) { p.Dtmf.GroupCode = 14; }, "Group Code 0 -> 14"},
        {[](auto& p, auto&) { p.Dtmf.KillCode.set("12E"); }, " -> 12*"},
        {[](auto& p, auto&) { p.Dtmf.SelfId.set("123"); }, " -> 123"},
        {[](auto& p, auto&) { p.Dtmf.ClearToTranspond = 1; }, "clear to transpond off -> on"},
        {[](auto& p, auto&) { p.Dtmf.ClearToTranspond = 2; }, "clear to transpond 0 -> 2"},
        {[](auto& p, auto&) { p.FleetSync.PttIdSideTone = 1; },
         "FleetSync PTT ID side tone off -> on"},
        {[](auto& p, auto&) {
             // The count is raised as well, because a memory past the count would not be compared.
             p.DtmfMemoryCount = 1;
             p.DtmfMemories[0] = {1, FixedText<16>::of("123")};
         },
         "autodial memory 1 \"\" -> 123"},
        {[](auto& p, auto&) { p.FleetSync.OwnId = 7; }, "FleetSync own ID none -> 1006"},
        {[](auto& p, auto&) { p.FleetSync.OwnFleet = 2; }, "FleetSync own fleet 0 -> 2"},
        {[](auto& p, auto&) { p.FleetSync.MessageModeTimer = 5; },
         "FleetSync message mode timer Off -> 5"},
        {[](auto& p, auto&) {
             // Both list rows change in one edit, yet the list reports a single line naming each
             // differing row.
             p.FleetSyncListCount = 2;
             p.FleetSyncList[0] = {3, 1, 0};
             p.FleetSyncList[1] = {1, 100, 2000};
         },
         "FleetSync list differs: row 1 none -> 199/2999, row 3 none -> 100/All"},
        {[](auto& p, auto&) {
             // Only the heading of this line is checked.
             p.FleetSyncListCount = 1;
             p.FleetSyncList[0] = {12, 1, 0};
         },
         "FleetSync list differs"},
        {[](auto& p, auto&) { p.Scan.PriorityChannels[1] = 255; }, "Priority Channel 2 0 -> none"},
        {[](auto& p, auto&) { p.Scan.PriorityChannels[1] = 256; }, "Priority Channel 2 0 -> none"},
        {[](auto& p, auto&) {
             // A reserved-list change is summarised on one line without its values.
             p.ReservedListCount = 1;
             p.ReservedList[0].Value1 = 3;
         },
         "reserved list differs"},
        {[](auto& p, auto&) { p.MessageLine2.set("ON AIR"); }, "message line 2 \"\" -> \"ON AIR\""},
    };
    for (const auto& c : cases) {
        // Fresh copies each round keep edits from piling up across cases.
        CodePlug b = a;
        CompanionSettings companionB = companionA;
        c.edit(b, companionB);
        const auto lines = diff(b, companionB);
        // Printing every line that came back shows at once which extra or missing line broke the
        // case.
        ASSERT_EQ(lines.size(), 1u) << c.line << ": " << ::testing::PrintToString(lines);
        EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
    }
}

// The same changes read in either language; the English words are the command line's.
TEST_F(DocumentDiffs, SeveralChangesGiveOneLineEachAndAnAddedChannelOneLine) {
    CodePlug b = a;
    b.Channels[1].ChannelNumber = 9; // a renumbered channel leaves one number, takes another
    b.Keys.Key[1] = 4;
    b.MessageLine1.set("BYE");
    // Raising the count makes slot 2 live, and the copy of channel 1 renumbered 16 reads as added
    // with channel 1's RX frequency.
    b.ChannelCount = 3;
    b.Channels[2] = b.Channels[0];
    b.Channels[2].ChannelNumber = 16;
    // The whole vector is compared, so the order matters: removals, then additions, then keys,
    // then message lines.
    const std::vector<std::string> english = {
        "channel 2 removed (RX 440.00000)", "channel 9 added (RX 440.00000)",
        "channel 16 added (RX 435.12500)", "PF2 None -> Scan", "message line 1 HELLO -> BYE"};
    EXPECT_EQ(diff(b, companionA), english);
    // Switching the language changes only the words; the lines keep the same order and numbers.
    ctx.lang.LanguageIndex = kChinese;
    const std::vector<std::string> chinese = {
        "信道 2 已删除 (接收 440.00000)", "信道 9 已添加 (接收 440.00000)",
        "信道 16 已添加 (接收 435.12500)", "PF2 无 -> 扫描", "嵌入信息第一行 HELLO -> BYE"};
    EXPECT_EQ(diff(b, companionA), chinese);

    CodePlug c = a; // its channel 1 has no TX
    c.Channels[0].TxFrequency.set("43512500");
    // A TX frequency set where the left side had none reads as none -> 435.12500.
    EXPECT_EQ(diff(c, companionA), std::vector<std::string>{"信道 1 发射 无 -> 435.12500"});
}

// The FleetSync numbers as the FleetSync window shows them; a value it cannot show makes
// both sides read as stored.
TEST_F(DocumentDiffs, FleetSyncReadsAsItsWindowShowsIt) {
    // With 255 stored on the left, a showable right value turns the left into none; 900 cannot be
    // shown, so both sides print as stored.
    a.FleetSync.OwnFleet = 255;
    const std::pair<int16_t, const char*> cases[] = {
        {2, "FleetSync own fleet none -> 101"},
        {250, "FleetSync own fleet none -> 349"},
        {900, "FleetSync own fleet 255 -> 900"},
    };
    for (const auto& [fleet, line] : cases) {
        CodePlug b = a;
        b.FleetSync.OwnFleet = fleet;
        EXPECT_EQ(diff(b, companionA), std::vector<std::string>{line});
    }
}

} // namespace
} // namespace orvik
