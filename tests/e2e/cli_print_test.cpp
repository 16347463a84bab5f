// orvik-cli print against real PDF tools: what a technician gets when filing a report.
#include "support/plug_files.h"
#include "support/process_run.h"
#include "support/test_context.h"

#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <tuple>

namespace orvik {
namespace {

// The footer "- n -" on a line of its own (the text extractor may drop its spaces).
bool hasPageNumber(const std::string& page, int n) {
    return std::regex_search(page, std::regex("\\n\\s*-\\s*" + std::to_string(n) + "\\s*-\\s*\\n"));
}

class CliPrint : public ::testing::Test {
  protected:
    test::TestApp app;
    std::filesystem::path data = app.root.path() / "radio.dat";
    std::filesystem::path pdf = app.root.path() / "report.pdf";

    void SetUp() override {
        if (!std::filesystem::exists("/usr/bin/pdftotext"))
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
        return test::RunProgram("/usr/bin/pdftotext", {"-layout", pdf.string(), "-"}).out;
    }
};

TEST_F(CliPrint, TheWholeReportInItsOrderWithPageNumbersRunningOn) {
    const auto r = print({});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string text = pdfText();
    // Each section on its own page, in print order, the header on every page.
    std::vector<std::string> pages;
    std::stringstream in(text);
    for (std::string page; std::getline(in, page, '\f');)
        if (page.find_first_not_of(" \n") != std::string::npos)
            pages.push_back(page);
    ASSERT_GE(pages.size(), 2u);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_NE(pages[i].find("Orvik Radio Programming Information"), std::string::npos);
        EXPECT_TRUE(hasPageNumber(pages[i], static_cast<int>(i) + 1)) << pages[i];
    }
    EXPECT_NE(pages.back().find("Serial Number"), std::string::npos);
    EXPECT_NE(pages[pages.size() - 2].find("HELLO"), std::string::npos);
    std::size_t at = 0;
    for (const char* heading : {"Channel Infomation", "Function Setup", "Key Setting",
                                "Scan Information", "DTMF Speed[ms]", "Embedded Message"}) {
        at = text.find(heading, at);
        ASSERT_NE(at, std::string::npos) << heading;
    }
}

TEST_F(CliPrint, ChineseReportReadsInChinese) {
    ASSERT_EQ(print({"--language", "zh", "--sections", "radio-info,functions"}).status, 0);
    const std::string text = pdfText();
    EXPECT_NE(text.find("对讲机编程信息"), std::string::npos);
    EXPECT_NE(text.find("嵌入信息"), std::string::npos);
    EXPECT_NE(text.find("报警锁定"), std::string::npos);
    EXPECT_TRUE(hasPageNumber(text, 1));
}

// Every word box of every page lies on the page, and no two boxes overlap.
// On either paper: a US dealer prints on Letter, which is wider and shorter than A4.
TEST_F(CliPrint, NoWordRunsOffThePageOrIntoAnother) {
    for (const auto& [paper, width, height] :
         {std::tuple{"a4", 595, 842}, std::tuple{"letter", 612, 792}}) {
        ASSERT_EQ(print({"--paper", paper}).status, 0);
        const std::string html =
            test::RunProgram("/usr/bin/pdftotext", {"-bbox", pdf.string(), "-"}).out;
        const std::regex pageRe(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
        const std::regex wordRe(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
        struct Box {
            double x0, y0, x1, y1;
            std::string word;
        };
        std::size_t pos = 0;
        int pageCount = 0;
        std::smatch m;
        std::string rest = html;
        while (std::regex_search(rest, m, pageRe)) {
            ++pageCount;
            const double w = std::stod(m[1]), h = std::stod(m[2]);
            EXPECT_NEAR(w, width, 1) << paper;
            EXPECT_NEAR(h, height, 1) << paper;
            std::string page = m.suffix();
            page = page.substr(0, page.find("</page>"));
            std::vector<Box> boxes;
            for (std::sregex_iterator it(page.begin(), page.end(), wordRe), end; it != end; ++it)
                boxes.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                                 std::stod((*it)[4]), (*it)[5]});
            EXPECT_FALSE(boxes.empty());
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const Box& a = boxes[i];
                EXPECT_TRUE(a.x0 >= 0 && a.y0 >= 0 && a.x1 <= w && a.y1 <= h) << a.word;
                for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                    const Box& b = boxes[j];
                    const double dx = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
                    const double dy = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
                    EXPECT_FALSE(dx > 0.5 && dy > 0.5) << a.word << " / " << b.word;
                }
            }
            rest = m.suffix();
            ++pos;
        }
        EXPECT_GE(pageCount, 2);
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

} // namespace
} // namespace orvik
