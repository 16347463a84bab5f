// orvik-cli print against real PDF tools: what a technician gets when filing a report.
#include "support/pdf_words.h"
#include "support/plug_files.h"
#include "support/process_run.h"
#include "support/test_context.h"

#include <gtest/gtest.h>
#include <regex>
#include <tuple>

namespace orvik {
namespace {

using test::PdfPageTexts;
using test::PdfWords;

// The footer "- n -" on a line of its own (the text extractor may drop its spaces).
bool hasPageNumber(const std::string& page, int n) {
    return std::regex_search(page, std::regex("\\n\\s*-\\s*" + std::to_string(n) + "\\s*-\\s*\\n"));
}

int occurrences(const std::string& text, const std::string& word) {
    int n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

class CliPrint : public ::testing::Test {
  protected:
    test::TestApp app;
    std::filesystem::path data = app.root.path() / "radio.dat";
    std::filesystem::path pdf = app.root.path() / "report.pdf";

    void SetUp() override {
        if (!std::filesystem::exists(test::kPdfToText))
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        test::WritePlug(data, test::RadioReadyPlug());
    }
    test::ProcessResult print(std::vector<std::string> extra) {
        std::vector<std::string> args{"--app-dir", app.bin().string(), "print", data.string(),
                                      "--pdf",     pdf.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return test::RunProgram(ORVIK_BIN_DIR "/orvik-cli", args);
    }
    std::string pdfText() {
        std::string all;
        for (const auto& page : PdfPageTexts(pdf))
            all += page + "\f";
        return all;
    }
};

TEST_F(CliPrint, TheWholeReportInItsOrderWithPageNumbersRunningOn) {
    const auto r = print({});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto pages = PdfPageTexts(pdf);
    // Each section on its own page, in print order, the header on every page.
    ASSERT_GE(pages.size(), 2u);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_NE(pages[i].find("Orvik Radio Programming Information"), std::string::npos);
        EXPECT_TRUE(hasPageNumber(pages[i], static_cast<int>(i) + 1)) << pages[i];
    }
    EXPECT_NE(pages.back().find("HELLO"), std::string::npos);
    const std::string text = pdfText();
    std::size_t at = 0;
    for (const char* heading :
         {"Channel Infomation", "Function Setup", "Key Setting", "Scan Information",
          "DTMF Speed[ms]", "Self ID", "Stun", "Kill", "Embedded Message"}) {
        at = text.find(heading, at);
        ASSERT_NE(at, std::string::npos) << heading;
    }
    // The first page names the model and the channels in use.
    EXPECT_NE(pages[0].find("RM40A"), std::string::npos);
    EXPECT_TRUE(std::regex_search(pages[0], std::regex("Channels in Use\\s+2\\b")));
}

// No radio reported anything about itself here: the report must not pretend one did.
TEST_F(CliPrint, NoRadioInformationUnlessARadioReportedItAndAskedForItSaysSo) {
    ASSERT_EQ(print({}).status, 0);
    std::string text = pdfText();
    EXPECT_EQ(text.find("Serial Number"), std::string::npos);
    EXPECT_FALSE(std::regex_search(text, std::regex("\\d{8}00000001"))) << "the made-up serial";
    EXPECT_EQ(text.find("Producted Date"), std::string::npos);

    ASSERT_EQ(print({"--sections", "radio-info"}).status, 0);
    const auto pages = PdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find("Embedded Message"), std::string::npos) << "the window's caption";
    EXPECT_NE(pages[0].find("No radio information has been read from a radio."), std::string::npos);
    EXPECT_EQ(pages[0].find("Serial Number"), std::string::npos);
    EXPECT_EQ(pages[0].find("136 - 174 MHz"), std::string::npos);
}

TEST_F(CliPrint, ChineseReportReadsInChineseAndDatesInChinese) {
    ASSERT_EQ(print({"--language", "zh", "--sections", "radio-info,functions"}).status, 0);
    const std::string text = pdfText();
    EXPECT_NE(text.find("对讲机编程信息"), std::string::npos);
    EXPECT_NE(text.find("嵌入信息"), std::string::npos);
    EXPECT_NE(text.find("尚未从对讲机读取本机信息。"), std::string::npos);
    EXPECT_NE(text.find("报警锁定"), std::string::npos);
    EXPECT_TRUE(hasPageNumber(text, 1));
    // Whatever the system's language, the Chinese report's dates carry no English month.
    EXPECT_FALSE(std::regex_search(
        text, std::regex("Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec", std::regex::icase)))
        << text.substr(0, 400);
}

// Every word box of every page lies on the page, and no two boxes overlap.
// On either paper: a US dealer prints on Letter, which is wider and shorter than A4.
TEST_F(CliPrint, NoWordRunsOffThePageOrIntoAnother) {
    for (const auto& [paper, width, height] :
         {std::tuple{"a4", 595, 842}, std::tuple{"letter", 612, 792}}) {
        ASSERT_EQ(print({"--paper", paper, "--sections",
                         "channels,functions,keys,scan,dtmf,"
                         "message,radio-info"})
                      .status,
                  0);
        const auto pages = PdfWords(pdf);
        EXPECT_GE(pages.size(), 2u);
        for (const auto& page : pages) {
            EXPECT_NEAR(page.width, width, 1) << paper;
            EXPECT_NEAR(page.height, height, 1) << paper;
            EXPECT_FALSE(page.words.empty());
            for (const auto& w : page.words)
                EXPECT_TRUE(w.x0 >= 0 && w.y0 >= 0 && w.x1 <= page.width && w.y1 <= page.height)
                    << w.text;
            EXPECT_EQ(test::OverlappingWords(page), std::vector<std::string>{}) << paper;
        }
    }
}

// Eight channels to a page: sixteen fill two A4 pages, in English and in Chinese, with every
// caption and value of every channel and no word over another.
TEST_F(CliPrint, SixteenChannelsFillTwoA4PagesInEitherLanguage) {
    data = ORVIK_SOURCE_DIR "/tests/data/sixteen_channels.dat";
    const std::vector<std::string> english = {"RX Frequency",
                                              "TX Frequency",
                                              "CTCSS/DCS Decode",
                                              "CTCSS/DCS Encode",
                                              "TX Power",
                                              "Channel Spacing",
                                              "Busy Channel Lock-out",
                                              "PTT ID",
                                              "Option Signaling",
                                              "Signal Relation",
                                              "Call 1",
                                              "Call 2",
                                              "Reverse",
                                              "Talk Around",
                                              "Scan Add"};
    const std::vector<std::string> chinese = {
        "接收频率", "发射频率", "CTCSS/DCS 解码", "CTCSS/DCS 编码", "发射功率",
        "宽/窄带",  "遇忙锁定", "PTT ID",         "可选信令",       "信令关系",
        "呼叫1",    "呼叫2",    "倒频",           "脱网",           "扫描添加"};
    for (const auto& [language, captions] : {std::pair{"en", english}, std::pair{"zh", chinese}}) {
        SCOPED_TRACE(language);
        ASSERT_EQ(print({"--language", language, "--sections", "channels"}).status, 0);
        const auto texts = PdfPageTexts(pdf);
        ASSERT_EQ(texts.size(), 2u);
        for (const auto& page : PdfWords(pdf))
            EXPECT_EQ(test::OverlappingWords(page), std::vector<std::string>{});
        for (int page = 0; page < 2; ++page) {
            for (const auto& caption : captions)
                EXPECT_EQ(occurrences(texts[page], caption), 8) << caption;
            // Each caption's value stands on its line, the longest caption's too.
            EXPECT_TRUE(std::regex_search(
                texts[page], std::regex(captions[6] + " +\\S+ +" + captions[11] + " +\\S")))
                << texts[page];
        }
        // RX starts at 136.01250 MHz and rises in 2.3 MHz steps.
        const std::string all = texts[0] + texts[1];
        for (int n = 0; n < 16; ++n) {
            char rx[32];
            std::snprintf(rx, sizeof rx, " +%.5f MHz", 136.0125 + 2.3 * n);
            EXPECT_TRUE(std::regex_search(all, std::regex(captions[0] + rx))) << rx;
        }
    }
}

TEST_F(CliPrint, FailuresLeaveNoFileAndUsageErrorsSayHow) {
    EXPECT_EQ(print({"--sections", "channels,printer"}).status, 2);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    pdf = app.root.path() / "no-such-folder" / "report.pdf";
    const auto r = print({});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("report.pdf"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    data = app.root.path() / "missing.dat";
    pdf = app.root.path() / "report.pdf";
    EXPECT_EQ(print({}).status, 1);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// Printing is a program of its own beside orvik-cli; without it, print says which program
// is missing and fails at once, and the other commands do not need it.
TEST_F(CliPrint, WithoutItsPrintProgramPrintSaysSoAndTheRestWorks) {
    const auto lone = app.root.path() / "orvik-cli";
    std::filesystem::copy_file(ORVIK_BIN_DIR "/orvik-cli", lone);
    const auto r = test::RunProgram(lone.string(), {"--app-dir", app.bin().string(), "print",
                                                    data.string(), "--pdf", pdf.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find((app.root.path() / "orvik-cli-print").string()), std::string::npos)
        << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(
        test::RunProgram(lone.string(), {"--app-dir", app.bin().string(), "show", data.string()})
            .status,
        0);
}

} // namespace
} // namespace orvik
