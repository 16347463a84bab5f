/*
 * Tests the scan-information window over a link bench. Each test reads a radio image or sets up
 * the plug, opens the window, and checks shown texts, stored ScanSettings values and the priority
 * channel list. The offsets at the top are positions in the radio image that the first test's poke
 * functions overwrite before the read. list() reaches a scan list by its FrmScanInfo::List index,
 * channels() reaches a group's priority channel list, and setChannels() rebuilds the channel
 * table. Choices go through test::Choose, and list contents are read through test::Entries.
 */
#include "editors/qt/frm_scan_info.h"

#include "editor_test_support.h"
#include "editors/scan_values.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::Child;
using test::Choose;
using test::Entries;
using test::Text;

// These are byte offsets into RadioImage, written by the poke lambdas in the first test.
constexpr std::size_t kPrioritySlots = 344, kPriorityByte = 320, kLookBackA = 322, kRevert = 324,
                      kDwell = 326;

struct ScanWindow : ::testing::Test {
    test::LinkBench bench;
    AppContext& ctx = bench.ctx;
    CodePlug& plug = ctx.doc.working;
    std::unique_ptr<FrmScanInfo> window;

    void open() {
        window.reset();
        window = std::make_unique<FrmScanInfo>(ctx);
        ASSERT_TRUE(test::ShowActive(*window));
    }
    QComboBox& list(FrmScanInfo::List i) {
        return Child<QComboBox>(*window, ("Combo1_" + std::to_string(i)).c_str());
    }
    // Groups are numbered from 1, while the names start at Combo2_0.
    QComboBox& channels(int group = 1) {
        return Child<QComboBox>(*window, ("Combo2_" + std::to_string(group - 1)).c_str());
    }
    // The table is rebuilt as in-use channels with the given numbers in the given order. The other
    // fields of each record keep whatever they held.
    void setChannels(std::initializer_list<int> numbers) {
        plug.ChannelCount = 0;
        for (int n : numbers) {
            ChannelRecord& ch = plug.Channels[static_cast<std::size_t>(plug.ChannelCount++)];
            ch.ChannelNumber = static_cast<int16_t>(n);
            ch.InUse = 1;
        }
    }
};

TEST_F(ScanWindow, OpeningOnARadioReadChangesNothing) {
    // Each case gives a poke and what the lists then show. With the untouched image, no priority
    // and no channel show. Fixd with revert 3 shows Priority+Talk Back and channel 2. Times beyond
    // their lists show the first entry, 1.0. A revert value the priority lacks shows Priority+Talk
    // Back. A slot naming no channel shows empty.
    const struct {
        const char* what;
        std::function<void(RadioImage&)> poke;
        const char *priority, *lookBackA, *revert, *dwell, *channel;
    } cases[] = {
        {"empty slots as 0xFF", [](RadioImage&) {}, "None", "2.0", "Selected+Talk Back", "2.5", ""},
        {"Fixd on channel 2",
         [](RadioImage& m) { m[kPriorityByte] = 1, m[kRevert] = 3, m[kPrioritySlots] = 1; }, "Fixd",
         "2.0", "Priority+Talk Back", "2.5", "2"},
        {"revert 0xFF", [](RadioImage& m) { m[kRevert] = 0xFF; }, "None", "2.0", "Selected", "2.5",
         ""},
        {"revert the priority does not allow",
         [](RadioImage& m) { m[kPriorityByte] = 2, m[kRevert] = 1; }, "Selected", "2.0",
         "Priority+Talk Back", "2.5", ""},
        {"times beyond their lists", [](RadioImage& m) { m[kLookBackA] = 20, m[kDwell] = 0xFF; },
         "None", "1.0", "Selected+Talk Back", "1.0", ""},
        {"a slot naming no channel",
         [](RadioImage& m) { m[kPriorityByte] = 1, m[kPrioritySlots] = 9; }, "Fixd", "2.0",
         "Selected+Talk Back", "2.5", ""},
    };
    for (const auto& c : cases) {
        // The poke edits the image before it is read into the document.
        ASSERT_TRUE(test::ReadRadioInto(bench, c.poke)) << c.what;
        const auto before = test::RecordBytes(ctx);
        open();
        EXPECT_EQ(Text(list(FrmScanInfo::kPriority).currentText()), c.priority) << c.what;
        EXPECT_EQ(Text(list(FrmScanInfo::kLookBackA).currentText()), c.lookBackA) << c.what;
        EXPECT_EQ(Text(list(FrmScanInfo::kRevert).currentText()), c.revert) << c.what;
        EXPECT_EQ(Text(list(FrmScanInfo::kDwell).currentText()), c.dwell) << c.what;
        EXPECT_EQ(Text(channels().currentText()), c.channel) << c.what;
        window.reset();
        // The record bytes taken after reading must match those after the window closes.
        EXPECT_EQ(test::RecordBytes(ctx), before) << c.what;
    }
}

TEST_F(ScanWindow, EachListStoresTheUsersChoice) {
    setChannels({1, 2, 5});
    plug.Scan.Priority = kPriorityFixed;
    plug.Scan.PriorityChannels.fill(255);
    const struct {
        FrmScanInfo::List list;
        const char* entry;
        int16_t ScanSettings::*field;
        int16_t stored;
    } cases[] = {
        {FrmScanInfo::kLookBackA, "5.0", &ScanSettings::LookBackTimeA, 8},
        {FrmScanInfo::kLookBackA, "1.0", &ScanSettings::LookBackTimeA, 0},
        {FrmScanInfo::kLookBackB, "3.5", &ScanSettings::LookBackTimeB, 5},
        {FrmScanInfo::kDropout, "5.0", &ScanSettings::DropoutDelayTime, 8},
        {FrmScanInfo::kDwell, "1.5", &ScanSettings::TxDwellTime, 1},
        {FrmScanInfo::kRevert, "Priority", &ScanSettings::RevertChannel, 2},
        {FrmScanInfo::kRevert, "Selected", &ScanSettings::RevertChannel, 0},
    };
    open();
    for (const auto& c : cases) {
        // The field is set to 99 first so the check proves the choice wrote it. Look-back times
        // step by 0.5 from 1.0, so 5.0 stores 8 and 3.5 stores 5.
        plug.Scan.*c.field = 99;
        Choose(list(c.list), c.entry);
        EXPECT_EQ(plug.Scan.*c.field, c.stored) << c.entry;
    }
    // The list offers in-use channel numbers, and a choice stores the number, not its position.
    EXPECT_EQ(Entries(channels()), (QStringList{"1", "2", "5"}));
    Choose(channels(), "5");
    EXPECT_EQ(plug.Scan.PriorityChannels[0], 5);
    Choose(channels(), "2");
    EXPECT_EQ(plug.Scan.PriorityChannels[0], 2);
}

TEST_F(ScanWindow, APriorityChangeKeepsTheTalkBackHalfOfTheRevertChoice) {
    setChannels({1});
    plug.Scan.Priority = kPriorityFixed;
    plug.Scan.RevertChannel = 3;
    open();
    // Revert 3 is Priority+Talk Back. A priority change swaps the offered revert entries but keeps
    // the talk-back half: None stores 1 and Selected stores 3. The look-back lists are enabled
    // except under None, and the channel list only under Fixd.
    const struct {
        const char* priority;
        QStringList reverts;
        const char* shown;
        int16_t stored;
        bool lookBack, channel;
    } steps[] = {
        {"None", {"Selected", "Selected+Talk Back"}, "Selected+Talk Back", 1, false, false},
        {"Selected", {"Priority", "Priority+Talk Back"}, "Priority+Talk Back", 3, true, false},
        {"Fixd",
         {"Selected", "Selected+Talk Back", "Priority", "Priority+Talk Back"},
         "Priority+Talk Back",
         3,
         true,
         true},
    };
    for (const auto& s : steps) {
        Choose(list(FrmScanInfo::kPriority), s.priority);
        // The priority stores its list index.
        EXPECT_EQ(plug.Scan.Priority, list(FrmScanInfo::kPriority).currentIndex());
        EXPECT_EQ(Entries(list(FrmScanInfo::kRevert)), s.reverts) << s.priority;
        EXPECT_EQ(Text(list(FrmScanInfo::kRevert).currentText()), s.shown) << s.priority;
        EXPECT_EQ(plug.Scan.RevertChannel, s.stored) << s.priority;
        EXPECT_EQ(list(FrmScanInfo::kLookBackA).isEnabled(), s.lookBack) << s.priority;
        EXPECT_EQ(list(FrmScanInfo::kLookBackB).isEnabled(), s.lookBack) << s.priority;
        EXPECT_EQ(channels().isEnabled(), s.channel) << s.priority;
    }

    plug.Scan.RevertChannel = 255; // from a file; only the user's change stores
    // A revert of 255 has no talk-back half to keep, so None shows Selected and stores 0.
    Choose(list(FrmScanInfo::kPriority), "None");
    EXPECT_EQ(Text(list(FrmScanInfo::kRevert).currentText()), "Selected");
    EXPECT_EQ(plug.Scan.RevertChannel, 0);
}

TEST_F(ScanWindow, ThePriorityListsFollowTheChannelTable) {
    setChannels({1, 2, 5});
    plug.Scan.Priority = kPriorityFixed;
    // Every slot holds 256 except slot 0, which holds channel 5.
    plug.Scan.PriorityChannels.fill(256);
    plug.Scan.PriorityChannels[0] = 5;
    open();
    EXPECT_EQ(Text(channels().currentText()), "5");

    // Entries are sorted by number. Once channel 5 goes away, slot 0 becomes 255 and the list
    // shows empty and disabled. A channel added later does not refill the slot.
    const struct {
        const char* what;
        std::initializer_list<int> table;
        QStringList entries;
        const char* shown;
        bool enabled;
        int16_t stored;
    } steps[] = {
        {"a channel is added", {1, 2, 5, 3}, {"1", "2", "3", "5"}, "5", true, 5},
        {"the priority channel goes away", {1, 2, 3}, {"1", "2", "3"}, "", false, 255},
        {"another comes", {1, 2, 3, 16}, {"1", "2", "3", "16"}, "", false, 255},
        {"the table empties", {}, {}, "", false, 255},
    };
    for (const auto& s : steps) {
        setChannels(s.table);
        ChannelTableChanged(plug, ctx.chan); // as every channel operation does
        // After the announcement, the open window must reflect the new table.
        ctx.history.announce();
        EXPECT_EQ(Entries(channels()), s.entries) << s.what;
        EXPECT_EQ(Text(channels().currentText()), s.shown) << s.what;
        EXPECT_EQ(channels().isEnabled(), s.enabled) << s.what;
        EXPECT_EQ(plug.Scan.PriorityChannels[0], s.stored) << s.what;
        EXPECT_EQ(plug.Scan.PriorityChannels[1], 256) << "an empty slot keeps its marker";
    }
}

TEST_F(ScanWindow, CaptionsInBothLanguagesAndOnlyGroupOneShown) {
    const struct {
        int language;
        const char *title, *priority, *lookBackA, *dropout, *channel, *fixd, *talkBack;
    } cases[] = {
        {kEnglish, "Scan Information", "Priority", "Look Back Time A[s]", "Dropout Delay Time[s]",
         "Priority Channel 1", "Fixd", "Selected+Talk Back"},
        {kChinese, "扫描信息", "优先", "回扫时间A[秒]", "扫描接收恢复延迟时间[秒]", "优先信道 1",
         "固定", "选定+当前通话"},
    };
    for (const auto& c : cases) {
        ctx.lang.LanguageIndex = c.language;
        open();
        EXPECT_EQ(Text(window->windowTitle()), c.title);
        EXPECT_EQ(Text(Child<QLabel>(*window, "Label1_0").text()), c.priority);
        EXPECT_EQ(Text(Child<QLabel>(*window, "Label1_1").text()), c.lookBackA);
        EXPECT_EQ(Text(Child<QLabel>(*window, "Label1_4").text()), c.dropout);
        EXPECT_EQ(Text(Child<QLabel>(*window, "Label2_0").text()), c.channel);
        EXPECT_EQ(Text(list(FrmScanInfo::kPriority).itemText(1)), c.fixd);
        EXPECT_EQ(Text(list(FrmScanInfo::kRevert).itemText(1)), c.talkBack);
        // Only group 1's channel list is visible; the lists for groups 2 to 8 exist but stay
        // hidden.
        EXPECT_TRUE(channels(1).isVisible());
        for (int g = 2; g <= 8; ++g)
            EXPECT_FALSE(channels(g).isVisible()) << g;
    }
}

} // namespace
} // namespace orvik
