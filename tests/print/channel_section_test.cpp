#include "print/channel_section.h"

#include "print/report_layout.h"
#include "support/plug_files.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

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
    plug().ChannelCount = 3;
    for (int i = 0; i < 3; ++i) {
        plug().Channels[i] = plug().Channels[0];
        plug().Channels[i].ChannelNumber = static_cast<int16_t>(std::array{3, 1, 2}[i]);
    }
    const ReportSection s = ChannelSection(app.ctx);
    ASSERT_EQ(s.blocks.size(), 3u);
    EXPECT_EQ(s.maxBlocksPerPage, 8);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(lineTexts(s.blocks[n - 1])[0], "Group 1  Channel " + std::to_string(n));
}

TEST_F(ChannelReport, AChannelPrintsItsNineLinesWithTheDetailCaptions) {
    auto& c = plug().Channels[0]; // RX 435.125, no TX, encode 0108
    c.Reverse = 1;
    c.CallRelation = 1;
    c.PttId = 7; // beyond its list: an empty text, and the record stays as it is
    const CodePlug before = plug();
    const auto lines = lineTexts(ChannelSection(app.ctx).blocks[0]);
    const CodePlug after = plug();
    EXPECT_TRUE(before == after);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[1], "RX Frequency|435.12500 MHz|TX Frequency| MHz");
    EXPECT_EQ(lines[4], "Busy Channel Lock-out|Off|PTT ID|");
    EXPECT_EQ(lines[5], "Option Signaling|None|Signal Relation|Or");
    EXPECT_EQ(lines[7], "Reverse|On|Talk Around|Off");
    EXPECT_EQ(lines[8], "Scan Add|Off");
}

TEST_F(ChannelReport, NineChannelsTakeTwoPagesAndNoneTakesOne) {
    PageMetrics m;
    m.textWidth = [](std::string_view t, double, bool) { return t.size() * 0.005; };
    m.lineHeight = [](double size) { return size > 10 ? 0.03 : 0.008; };
    const ReportHeader h{"T", "now", {}};
    plug().ChannelCount = 0;
    EXPECT_EQ(LayOutReport(h, {ChannelSection(app.ctx)}, m).size(), 1u);
    plug().ChannelCount = 9;
    for (int i = 0; i < 9; ++i) {
        plug().Channels[i] = plug().Channels[0];
        plug().Channels[i].ChannelNumber = static_cast<int16_t>(i + 1);
    }
    EXPECT_EQ(LayOutReport(h, {ChannelSection(app.ctx)}, m).size(), 2u);
}

} // namespace
} // namespace orvik
