/*
 * Tests the report layout on fake metrics where every character is 1 % of the page width and lines
 * are as tall as asked. Blocks fill pages whole up to each section's limit, and page numbers run
 * across sections. No text overlaps another or leaves the page, only the first page carries the
 * extra header pairs, and eliding keeps whole characters. Helpers build a header, channel-like
 * blocks and sections, and count matching texts across pages.
 */
#include "print/report_layout.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

// Every character 1 % of the width, whatever its size; lines as tall as asked.
PageMetrics fakeMetrics(double bodyLine) {
    PageMetrics m;
    // Counts characters, not bytes: a UTF-8 continuation byte has top bits 10 and adds nothing, so
    // the three-byte 对 counts once, width 0.01.
    m.textWidth = [](std::string_view text, double, bool) {
        double n = 0;
        for (const char c : text)
            n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return n * 0.01;
    };
    // Text above 10 points is 0.05 tall; all other text takes bodyLine.
    m.lineHeight = [bodyLine](double size) { return size > 10 ? 0.05 : bodyLine; };
    return m;
}

ReportHeader header() {
    return {"Title", "12/12/26    15:40", {{"Model", "Orvik"}, {"File Name", "a.dat"}}};
}

// A channel block: one name line and eight rows, as the channel section has.
ReportBlock channelBlock(int n) {
    // The name line has one cell at x 0.05; eight rows of two cells follow, nine lines in all.
    ReportBlock b{{ReportLine{{{0.05, "CH" + std::to_string(n)}}}}};
    for (int row = 0; row < 8; ++row)
        b.lines.push_back({{{0.10, "Label"}, {0.30, "value"}}});
    return b;
}

ReportSection channels(int count) {
    // The third member, 8, is the most blocks a page may take.
    ReportSection s{"Channels", {}, 8};
    for (int n = 1; n <= count; ++n)
        s.blocks.push_back(channelBlock(n));
    return s;
}

std::vector<std::string> textsOf(const ReportPage& page) {
    std::vector<std::string> out;
    for (const auto& t : page.texts)
        out.push_back(t.text);
    return out;
}

// Called as count({r[p]}, ...) to count on a single page.
int count(const Report& r, const std::string& text) {
    int n = 0;
    for (const auto& page : r)
        for (const auto& t : page.texts)
            n += t.text == text;
    return n;
}

TEST(ReportLayout, BlocksFillPagesWholeUpToTheirLimitAndEachPrintsOnce) {
    struct Case {
        double line;
        int channels;
        std::vector<int> perPage;
    };
    // At 0.008 nine-line blocks are short enough that the 8-block limit breaks pages; at 0.02 the
    // height allows three; zero channels still give one page.
    for (const Case& c : {Case{0.008, 9, {8, 1}}, Case{0.008, 16, {8, 8}}, Case{0.02, 9, {3, 3, 3}},
                          Case{0.02, 0, {0}}}) {
        const Report r = LayOutReport(header(), {channels(c.channels)}, fakeMetrics(c.line));
        ASSERT_EQ(r.size(), c.perPage.size()) << c.line << " " << c.channels;
        for (std::size_t p = 0; p < r.size(); ++p) {
            int blocks = 0;
            for (const auto& t : r[p].texts)
                blocks += t.text.starts_with("CH");
            EXPECT_EQ(blocks, c.perPage[p]);
            EXPECT_EQ(count({r[p]}, "Channels"), 1) << "every page repeats the heading";
            EXPECT_EQ(count({r[p]}, "Title"), 1) << "and the header";
            for (const auto& t : r[p].texts)
                EXPECT_LT(t.y, 0.97 + 1e-9) << t.text;
        }
        for (int n = 1; n <= c.channels; ++n)
            EXPECT_EQ(count(r, "CH" + std::to_string(n)), 1);
    }
}

TEST(ReportLayout, PageNumbersRunAcrossSectionsAndEachSectionStartsAPage) {
    ReportSection one{"One", {ReportBlock{{ReportLine{{{0.1, "a"}}}}}}};
    ReportSection two{"Two", {ReportBlock{{ReportLine{{{0.1, "b"}}}}}}};
    // Nine channels take two pages, so One starts page 3 and Two page 4 although both would fit on
    // one.
    const Report r = LayOutReport(header(), {channels(9), one, two}, fakeMetrics(0.008));
    ASSERT_EQ(r.size(), 4u);
    for (std::size_t p = 0; p < r.size(); ++p) {
        EXPECT_EQ(r[p].number, static_cast<int>(p) + 1);
        EXPECT_EQ(r[p].texts.back().text, "- " + std::to_string(p + 1) + " -");
        // The page number is the last text placed, at y 0.97.
        EXPECT_DOUBLE_EQ(r[p].texts.back().y, 0.97);
    }
    EXPECT_EQ(count({r[2]}, "One"), 1);
    EXPECT_EQ(count({r[3]}, "Two"), 1);
    EXPECT_EQ(count({r[3]}, "One"), 0);
}

// Texts overlap when both their line bands and their measured spans intersect; the 1e-9 lets texts
// that merely touch pass.
bool overlap(const PlacedText& a, const PlacedText& b, const PageMetrics& m) {
    const double lineA = m.lineHeight(a.pointSize), lineB = m.lineHeight(b.pointSize);
    const bool rows = a.y < b.y + lineB - 1e-9 && b.y < a.y + lineA - 1e-9;
    const bool cols = a.x < b.x + m.textWidth(b.text, b.pointSize, b.bold) - 1e-9 &&
                      b.x < a.x + m.textWidth(a.text, a.pointSize, a.bold) - 1e-9;
    return rows && cols;
}

TEST(ReportLayout, NoTextRunsIntoAnotherOrOffThePage) {
    const PageMetrics m = fakeMetrics(0.02);
    // Fifty characters at 0.01 are 0.50 wide from x 0.10, ending at 0.60, past the value column at
    // 0.35 and the cell at 0.55.
    const std::string longLabel = "Eliminate Squelch Tail When No CTCSS/DCS Signaling";
    ReportSection s{"Functions",
                    {ReportBlock{{ReportLine{{{0.10, longLabel}, {0.35, "On"}, {0.55, "X"}}}}},
                     ReportBlock{{ReportLine{{{0.10, "Short"}, {0.35, "Off"}}}}}}};
    ReportHeader h = header();
    // Over 140 characters at 0.01 each is wider than the page, so the path must be shortened in
    // its middle.
    h.rows.push_back({"File Name", "/home/tech/customers/" + std::string(120, 'x') + "/radio.dat"});
    const Report r = LayOutReport(h, {s}, m);
    ASSERT_EQ(r.size(), 1u);
    const auto& texts = r[0].texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_LE(texts[i].x + m.textWidth(texts[i].text, texts[i].pointSize, texts[i].bold),
                  1.0 + 1e-9)
            << texts[i].text;
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(overlap(texts[i], texts[j], m)) << texts[i].text << " / " << texts[j].text;
    }
    // Everything is still there: the long label whole, its value on the next line.
    EXPECT_EQ(count(r, longLabel), 1);
    EXPECT_EQ(count(r, "On"), 1);
    EXPECT_EQ(count(r, "X"), 1);
    const auto names = textsOf(r[0]);
    const auto path = std::find_if(names.begin(), names.end(),
                                   [](const std::string& t) { return t.starts_with("/home"); });
    ASSERT_NE(path, names.end());
    EXPECT_TRUE(path->ends_with("/radio.dat")) << "the middle of a long path gives way";
    EXPECT_NE(path->find("..."), std::string::npos);
}

// The first page names the model and the channels in use beside the header's rows; a value
// on their left gives way to them.
TEST(ReportLayout, TheFirstPageAloneAddsItsPairsBesideTheHeaderRows) {
    const PageMetrics m = fakeMetrics(0.02);
    ReportHeader h = header();
    // Sixty characters make 0.60, more room than is left beside the first-page pairs.
    h.rows[1].second = std::string(60, 'p'); // the file name, longer than its room
    h.firstPage = {{"Model Code", "RM40A"}, {"In Use", "16"}};
    // Two empty sections give two pages, so the second shows what the first page alone adds.
    const Report r = LayOutReport(h, {channels(0), channels(0)}, m);
    ASSERT_EQ(r.size(), 2u);
    auto find = [](const ReportPage& page, const std::string& text) -> const PlacedText* {
        for (const auto& t : page.texts)
            if (t.text == text)
                return &t;
        return nullptr;
    };
    const PlacedText* model = find(r[0], "Orvik");
    const PlacedText* code = find(r[0], "RM40A");
    const PlacedText* inUse = find(r[0], "16");
    ASSERT_TRUE(model && code && inUse && find(r[0], "Model Code") && find(r[0], "In Use"));
    EXPECT_EQ(code->y, model->y);
    EXPECT_GT(inUse->y, code->y);
    // The pairs' values sit right of the header value measured at 10 points bold, on the same
    // line.
    EXPECT_GT(code->x, model->x + m.textWidth(model->text, 10, true));
    const PlacedText* path = nullptr;
    for (const auto& t : r[0].texts)
        path = t.text.starts_with("ppp") ? &t : path;
    ASSERT_TRUE(path);
    EXPECT_NE(path->text.find("..."), std::string::npos);
    // The elided path must end before the first-page captions begin.
    EXPECT_LE(path->x + m.textWidth(path->text, 10, true), find(r[0], "In Use")->x);
    EXPECT_FALSE(find(r[1], "RM40A") || find(r[1], "Model Code"));
    // Both pages keep the same header rows at the same places otherwise.
    EXPECT_EQ(find(r[1], "Orvik")->y, model->y);
}

TEST(ReportLayout, ElidingNeverCutsACharacterInHalf) {
    const PageMetrics m = fakeMetrics(0.02);
    const std::string chinese = "对讲机编程信息对讲机编程信息对讲机编程信息";
    // The 21 characters at 0.01 are 0.21 wide; with the three dots counted, at most seven of them
    // fit in 0.10.
    const std::string cut = ElideMiddle(chinese, 0.10, 10, false, m);
    EXPECT_LE(m.textWidth(cut, 10, false), 0.10);
    EXPECT_TRUE(cut.starts_with("对讲机"));
    EXPECT_TRUE(cut.ends_with("信息"));
    // Text that already fits comes back unchanged.
    EXPECT_EQ(ElideMiddle("short", 0.10, 10, false, m), "short");
}

} // namespace
} // namespace orvik
