// The report from the print list window and from orvik-cli: one face, one set of metrics,
// so the same document gives the same pages whichever way it is printed.
#include "files/data_file.h"
#include "platform/qt/system_date.h"
#include "print/qt/frm_print_list.h"
#include "print/qt/print_run.h"
#include "print/qt/report_painter.h"
#include "print/report_layout.h"

#include "support/pdf_words.h"
#include "support/process_run.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QCheckBox>
#include <QPrinter>
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>
#include <regex>

namespace orvik {
namespace {

using test::Child;

const std::filesystem::path kSixteenChannels = ORVIK_SOURCE_DIR "/tests/data/sixteen_channels.dat";

struct ReportPaths : ::testing::Test {
    test::TestApp app;

    void SetUp() override {
        if (!std::filesystem::exists(test::kPdfToText))
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        app.start();
        UseSystemDates(app.ctx.services); // as both programs do
        ASSERT_TRUE(OpenDocument(app.ctx, kSixteenChannels));
    }

    // File › Print, the sections a report holds unasked, and "Print to File" on A4 in the
    // system print dialog.
    std::filesystem::path printFromTheWindow() {
        const auto pdf = app.root.path() / "window.pdf";
        FrmPrintList dialog(app.ctx);
        dialog.setPrinterDialog([&](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf.string()));
            printer.setPageSize(QPageSize(QPageSize::A4));
            return true;
        });
        Child<QPushButton>(dialog, "CommandSelAll").click();
        Child<QCheckBox>(dialog, "Check1_5").setChecked(false);
        Child<QPushButton>(dialog, "Command1").click();
        return pdf;
    }

    // The command line as a user types it, on the platform it picks without a display.
    std::filesystem::path printFromTheCommandLine(const char* language) {
        const auto pdf = app.root.path() / "cli.pdf";
        const auto r = test::RunProgram(
            "/usr/bin/env", {"QT_QPA_PLATFORM=offscreen", ORVIK_BIN_DIR "/orvik-cli", "--app-dir",
                             app.bin().string(), "print", kSixteenChannels.string(), "--pdf",
                             pdf.string(), "--language", language});
        EXPECT_EQ(r.status, 0) << r.err;
        return pdf;
    }
};

TEST_F(ReportPaths, TheWindowAndTheCommandLineGiveTheSameWordsInTheSamePlaces) {
    // The clock moves on between the two runs; only the time of day may differ.
    const std::regex timeOfDay(R"(\d{1,2}:\d{2}(:\d{2})?)");
    for (const auto& [language, index] : {std::pair{"en", kEnglish}, std::pair{"zh", kChinese}}) {
        SCOPED_TRACE(language);
        app.ctx.lang.LanguageIndex = index;
        const auto window = test::PdfWords(printFromTheWindow());
        const auto cli = test::PdfWords(printFromTheCommandLine(language));
        ASSERT_EQ(window.size(), 7u) << "two channel pages, then one page per section";
        ASSERT_EQ(cli.size(), window.size());
        for (std::size_t p = 0; p < window.size(); ++p) {
            ASSERT_EQ(cli[p].words.size(), window[p].words.size()) << "page " << p + 1;
            for (std::size_t i = 0; i < window[p].words.size(); ++i) {
                const auto& a = window[p].words[i];
                const auto& b = cli[p].words[i];
                if (!std::regex_match(a.text, timeOfDay)) {
                    EXPECT_EQ(a.text, b.text);
                }
                const double far = std::max({std::abs(a.x0 - b.x0), std::abs(a.y0 - b.y0),
                                             std::abs(a.x1 - b.x1), std::abs(a.y1 - b.y1)});
                EXPECT_LT(far, 1.0) << a.text << " on page " << p + 1;
            }
        }
    }
}

// A report laid out with the real faces against one whose texts take no room: when the
// pages, lines and texts agree, no caption pushed its value to another line and nothing
// was shortened.
TEST(ReportFaces, EveryValueStaysOnItsCaptionsLineInBothLanguagesOnEitherPaper) {
    test::TestApp app;
    app.start();
    ASSERT_TRUE(OpenDocument(app.ctx, kSixteenChannels));
    app.ctx.doc.radioInfo.ReadFromRadio = true;
    PrintSelection all{};
    all.fill(true);
    for (const auto paper : {QPageSize::A4, QPageSize::Letter}) {
        const PageMetrics real = ReportMetrics(ReportPageLayout(QPageSize(paper)));
        PageMetrics roomy = real;
        roomy.textWidth = [](std::string_view, double, bool) { return 0.0; };
        for (const int language : {kEnglish, kChinese}) {
            app.ctx.lang.LanguageIndex = language;
            const ReportHeader header = MakeReportHeader(app.ctx, "2026/12/13    17:25");
            const auto sections = ComposeSections(app.ctx, all);
            const Report measured = LayOutReport(header, sections, real);
            const Report unmeasured = LayOutReport(header, sections, roomy);
            ASSERT_EQ(measured.size(), unmeasured.size()) << paper << " " << language;
            for (std::size_t p = 0; p < measured.size(); ++p) {
                ASSERT_EQ(measured[p].texts.size(), unmeasured[p].texts.size());
                for (std::size_t i = 0; i < measured[p].texts.size(); ++i) {
                    EXPECT_EQ(measured[p].texts[i].text, unmeasured[p].texts[i].text);
                    EXPECT_EQ(measured[p].texts[i].y, unmeasured[p].texts[i].y)
                        << measured[p].texts[i].text;
                }
            }
            if (paper == QPageSize::A4) {
                EXPECT_EQ(measured.size(), 8u) << "eight channels to each of two pages";
            }
        }
    }
}

} // namespace
} // namespace orvik
