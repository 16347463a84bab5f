/*
 * Checks how report sections are picked and composed. Section names map to print selection boxes.
 * An empty list picks every section except the radio information until a radio has reported it.
 * That section prints one line or fourteen captioned rows depending on ReadFromRadio. Composing
 * leaves the working plug unchanged, and the header names band, file, model code and channels in
 * use in either language.
 */
#include "print/report_sections.h"

#include "codeplug/document.h"
#include "platform/local_time.h"

#include "print/row_texts.h"

#include "support/plug_files.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::RowTexts;

TEST(ReportSections, SectionNamesPickTheirBoxesAndUnknownNamesAreRefused) {
    Document doc;
    // A comma-separated list; each name ticks one box in the selection.
    const auto two = SectionsByName("radio-info,channels", doc);
    ASSERT_TRUE(two);
    PrintSelection expected{};
    expected[kPrintRadioInfo] = expected[kPrintChannels] = true;
    EXPECT_EQ(*two, expected);
    // An unknown name, or an empty entry after a trailing comma, refuses the whole list.
    EXPECT_FALSE(SectionsByName("channels,printer", doc));
    EXPECT_FALSE(SectionsByName("channels,", doc));
}

TEST(ReportSections, UnaskedTheRadioInformationPrintsOnlyOnceARadioReportedIt) {
    Document doc;
    // A fresh record, with ReadFromRadio still false.
    doc.radioInfo = NewRadioInfo(std::chrono::year{2026} / 12 / 13, "2026-12-13");
    PrintSelection expected{};
    expected.fill(true);
    expected[kPrintRadioInfo] = false;
    // An empty list picks everything except the radio information while nothing has been read.
    EXPECT_EQ(SectionsByName("", doc), expected);
    doc.radioInfo.ReadFromRadio = true;
    expected[kPrintRadioInfo] = true;
    EXPECT_EQ(SectionsByName("", doc), expected);
}

// What a new document holds in its radio information was made up on the spot: asked for, the
// section says that nothing was read, in either language, under the window's caption.
TEST(ReportSections, RadioInformationNoRadioReportedIsOneLineSayingSo) {
    test::TestApp app;
    app.start();
    ASSERT_FALSE(app.ctx.doc.radioInfo.ReadFromRadio);
    const ReportSection s = RadioInfoSection(app.ctx);
    EXPECT_EQ(s.heading, "Embedded Message");
    EXPECT_EQ(RowTexts(s),
              std::vector<std::string>{"No radio information has been read from a radio."});
    app.ctx.lang.LanguageIndex = kChinese;
    EXPECT_EQ(RowTexts(RadioInfoSection(app.ctx)),
              std::vector<std::string>{"尚未从对讲机读取本机信息。"});
}

TEST(ReportSections, RadioInformationFromARadioIsFourteenCaptionedRows) {
    test::TestApp app;
    app.start();
    RadioInfo& info = app.ctx.doc.radioInfo;
    info.ReadFromRadio = true;
    // The literal is split so the hex escape ends at e9; run on, the escape would also swallow the
    // hex digits 4 and 2.
    info.SerialNumber.set("SN\xe9"
                          "42");
    info.InfoBand = 7; // unknown: shown as the first band, as the window does
    info.ProductionDate.set("2023-05-01");
    info.MaintenanceDate.set("01/02/2024");
    info.StockDate.set("soon");
    // The dates print in the report's date form, whatever form they were kept in.
    app.ctx.services.readDate =
        [](std::string_view text) -> std::optional<std::chrono::year_month_day> {
        // Only this slash form reads as a day, 1 February 2024; all else goes to the ISO reader,
        // so "soon" reads as no date.
        if (text == "01/02/2024")
            return std::chrono::year{2024} / 2 / 1;
        return ReadIsoDate(text);
    };
    // The report form tags the language, so each row shows which form was asked for.
    app.ctx.services.reportDate = [](std::chrono::year_month_day d, bool chinese) {
        return (chinese ? "zh " : "en ") + IsoDate(d);
    };
    PrintSelection only{};
    only[kPrintRadioInfo] = true;
    const auto sections = ComposeSections(app.ctx, only);
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].heading, "Embedded Message");
    const auto rows = RowTexts(sections[0]);
    // Fourteen rows; the indexes below pick the band, serial, dates, description and stock date.
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows[4], "Frequency|136 - 174 MHz");
    EXPECT_EQ(rows[5], "Serial Number|SN\u00e942") << "a record byte above ASCII prints as itself";
    EXPECT_EQ(rows[6], "Producted Date|en 2023-05-01");
    EXPECT_EQ(rows[7], "Maintained Date|en 2024-02-01");
    EXPECT_TRUE(rows[9].starts_with("Maintained Description|"));
    EXPECT_EQ(rows[11], "Stock Date|soon") << "a text that is no date prints as it is";
    app.ctx.lang.LanguageIndex = kChinese;
    // Switching to Chinese changes both the caption and the flag passed to reportDate.
    EXPECT_EQ(RowTexts(RadioInfoSection(app.ctx))[6], "出厂日期|zh 2023-05-01");
}

TEST(ReportSections, MessageLinesPrintAsTheEditorShowsThemAndNothingChanges) {
    test::TestApp app;
    app.start();
    // Trailing spaces must reach the report unchanged.
    app.ctx.doc.working.MessageLine1.set("HELLO  ");
    app.ctx.lang.LanguageIndex = kChinese;
    const CodePlug before = app.ctx.doc.working;
    PrintSelection ticked{};
    ticked.fill(true);
    const auto sections = ComposeSections(app.ctx, ticked);
    EXPECT_TRUE(app.ctx.doc.working == before);
    // The message section is found by its Chinese heading and by holding two blocks.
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
    app.ctx.doc.working = test::RadioReadyPlug();
    // The time text is given by the caller.
    const ReportHeader h = MakeReportHeader(app.ctx, "now");
    // Three rows; the second holds the model's band text and the third the document path.
    ASSERT_EQ(h.rows.size(), 3u);
    EXPECT_EQ(h.rows[1].second, "136 - 174 MHz");
    EXPECT_EQ(h.rows[2].second, "/tmp/radio.dat");
    // The first page adds the model and how many channels are in use.
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // The channel count 2 comes from the radio-ready plug loaded above.
    EXPECT_EQ(h.firstPage, (Pairs{{"Model Code", "RM40A"}, {"Channels in Use", "2"}}));
    app.ctx.lang.LanguageIndex = kChinese;
    // The caption follows the language.
    EXPECT_EQ(MakeReportHeader(app.ctx, "now").firstPage[1].first, "已用信道");
}

} // namespace
} // namespace orvik
