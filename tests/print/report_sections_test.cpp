#include "print/report_sections.h"

#include "print/row_texts.h"

#include "support/test_context.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::RowTexts;

TEST(ReportSections, SectionNamesPickTheirBoxesAndUnknownNamesAreRefused) {
    const auto all = SectionsByName("");
    ASSERT_TRUE(all);
    EXPECT_EQ(std::count(all->begin(), all->end(), true), 7);
    const auto two = SectionsByName("radio-info,channels");
    ASSERT_TRUE(two);
    PrintSelection expected{};
    expected[kPrintRadioInfo] = expected[kPrintChannels] = true;
    EXPECT_EQ(*two, expected);
    EXPECT_FALSE(SectionsByName("channels,printer"));
    EXPECT_FALSE(SectionsByName("channels,"));
}

TEST(ReportSections, LocalMessageAloneIsFourteenCaptionedRows) {
    test::TestApp app;
    app.start();
    app.ctx.doc.radioInfo.SerialNumber.set("SN\xe9"
                                           "42");
    app.ctx.doc.radioInfo.InfoBand = 7; // unknown: shown as the first band, as the window does
    PrintSelection only{};
    only[kPrintRadioInfo] = true;
    const auto sections = ComposeSections(app.ctx, only);
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].heading, "Embedded Message");
    const auto rows = RowTexts(sections[0]);
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows[4], "Frequency|136 - 174 MHz");
    EXPECT_EQ(rows[5], "Serial Number|SN\u00e942") << "a record byte above ASCII prints as itself";
    EXPECT_TRUE(rows[9].starts_with("Maintained Description|"));
}

TEST(ReportSections, MessageLinesPrintAsTheEditorShowsThemAndNothingChanges) {
    test::TestApp app;
    app.start();
    app.ctx.doc.working.MessageLine1.set("HELLO  ");
    app.ctx.lang.LanguageIndex = kChinese;
    const CodePlug before = app.ctx.doc.working;
    PrintSelection ticked{};
    ticked.fill(true);
    const auto sections = ComposeSections(app.ctx, ticked);
    EXPECT_TRUE(app.ctx.doc.working == before);
    const auto message = std::find_if(sections.begin(), sections.end(), [](const auto& s) {
        return s.heading == "嵌入信息" && s.blocks.size() == 2;
    });
    ASSERT_NE(message, sections.end());
    EXPECT_EQ(RowTexts(*message)[0], "HELLO  ");
}

TEST(ReportSections, TheHeaderNamesTheDocumentsBand) {
    test::TestApp app;
    app.start();
    app.ctx.model.BandText = "136 - 174 MHz";
    app.ctx.doc.DocumentPath = "/tmp/radio.dat";
    const ReportHeader h = MakeReportHeader(app.ctx, "now");
    ASSERT_EQ(h.rows.size(), 3u);
    EXPECT_EQ(h.rows[1].second, "136 - 174 MHz");
    EXPECT_EQ(h.rows[2].second, "/tmp/radio.dat");
}

} // namespace
} // namespace orvik
