/*
 * Checks the channel section of the printed report. Blocks come out sorted by channel number. Each
 * block is a bold name line over rows of caption and value cells in fixed columns. Composing
 * leaves the working plug unchanged, and with fake page metrics eight channel blocks fit to a
 * page. Before each test the fixture starts a test app and loads a radio-ready plug as the working
 * document.
 */
#include "print/channel_section.h"

#include "print/report_layout.h"
#include "support/plug_files.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

// Joins each line's cell texts with | so a whole row compares as one string; an empty first cell
// adds no separator of its own.
std::vector<std::string> lineTexts(const ReportBlock& b) {
    std::vector<std::string> out;
    for (const auto& line : b.lines) {
        std::string joined;
        for (const auto& cell : line.cells)
            joined += (joined.empty() ? "" : "|") + cell.text;
        out.push_back(joined);
    }
    return out;
}

struct ChannelReport : ::testing::Test {
    test::TestApp app;
    void SetUp() override {
        app.start();
        app.ctx.doc.working = test::RadioReadyPlug();
    }
    CodePlug& plug() { return app.ctx.doc.working; }
};

TEST_F(ChannelReport, ChannelsPrintInAscendingNumberWhateverTheirStoredOrder) {
    // Each of the three slots is a copy of channel 0 renumbered 3, 1, 2, so only the stored order
    // differs from the printed one.
    plug().ChannelCount = 3;
    for (int i = 0; i < 3; ++i) {
        plug().Channels[i] = plug().Channels[0];
        plug().Channels[i].ChannelNumber = static_cast<int16_t>(std::array{3, 1, 2}[i]);
    }
    const ReportSection s = ChannelSection(app.ctx);
    ASSERT_EQ(s.blocks.size(), 3u);
    // The section asks for at most eight blocks per page.
    EXPECT_EQ(s.maxBlocksPerPage, 8);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(lineTexts(s.blocks[n - 1])[0], "Group 1  Channel " + std::to_string(n));
}

// Six lines: the name, then five rows of three captions with their values, so that eight
// channels fit on a page.
TEST_F(ChannelReport, AChannelPrintsItsNameOverThreeColumnsOfTheDetailCaptions) {
    auto& c = plug().Channels[0]; // RX 435.125, no TX, encode 0108
    c.Reverse = 1;
    c.CallRelation = 1;
    c.PttId = 7; // beyond its list: an empty text, and the record stays as it is
    const CodePlug before = plug();
    const ReportBlock block = ChannelSection(app.ctx).blocks[0];
    const CodePlug after = plug();
    // Composing must not write back to the plug, not even for the out-of-range PttId.
    EXPECT_TRUE(before == after);
    EXPECT_EQ(lineTexts(block), (std::vector<std::string>{
                                    "Group 1  Channel 1",
                                    "RX Frequency|435.12500 MHz|TX Power|Low|Call 1|Off",
                                    "TX Frequency| MHz|Busy Channel Lock-out|Off|Call 2|Off",
                                    "CTCSS/DCS Decode|None|PTT ID||Reverse|On",
                                    "CTCSS/DCS Encode|88.5|Option Signaling|None|Talk Around|Off",
                                    "Channel Spacing|12.5K(Narrow)|Signal Relation|Or|Scan Add|Off",
                                }));
    EXPECT_TRUE(block.lines[0].cells[0].bold) << "the name stands out from its fields";
    // The same columns on every row: captions and values line up down the page.
    for (std::size_t row = 2; row < block.lines.size(); ++row)
        for (std::size_t cell = 0; cell < 6; ++cell)
            EXPECT_EQ(block.lines[row].cells[cell].x, block.lines[1].cells[cell].x);
}

TEST_F(ChannelReport, NineChannelsTakeTwoPagesAndNoneTakesOne) {
    PageMetrics m;
    // Each byte takes 0.005 of the width; text above 10 points takes 0.03 of height and body text
    // 0.008, small enough that eight blocks fit a page.
    m.textWidth = [](std::string_view t, double, bool) { return t.size() * 0.005; };
    m.lineHeight = [](double size) { return size > 10 ? 0.03 : 0.008; };
    const ReportHeader h{"T", "now", {}};
    plug().ChannelCount = 0;
    // Even with no channels the section lays out one page.
    EXPECT_EQ(LayOutReport(h, {ChannelSection(app.ctx)}, m).size(), 1u);
    plug().ChannelCount = 9;
    for (int i = 0; i < 9; ++i) {
        plug().Channels[i] = plug().Channels[0];
        plug().Channels[i].ChannelNumber = static_cast<int16_t>(i + 1);
    }
    // Nine channels: eight on the first page, the ninth on a second.
    EXPECT_EQ(LayOutReport(h, {ChannelSection(app.ctx)}, m).size(), 2u);
}

} // namespace
} // namespace orvik
