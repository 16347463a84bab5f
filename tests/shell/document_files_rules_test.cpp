/*
 * Checks three rules behind document files by calling them directly with plain values, without any
 * window: the recent-files list, the folder and name a file dialog starts with, and the verdict on
 * files dropped onto the main window.
 */
#include "app/texts.h"
#include "shell/dropped_file.h"
#include "shell/recent_files.h"
#include "shell/remembered_folders.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(RecentFiles, NewestFirstEachOnceAtMostEight) {
    std::vector<std::string> list;
    // Adding b again moves it to the top instead of listing it twice.
    for (const char* file : {"a", "b", "c", "b"})
        list = WithRecentFile(list, file);
    EXPECT_EQ(list, (std::vector<std::string>{"b", "c", "a"}));
    // 13 names go in, b, c and a and then 0 to 9; only the newest eight stay, 9 down to 2.
    for (int i = 0; i < 10; ++i)
        list = WithRecentFile(list, std::to_string(i));
    EXPECT_EQ(list.size(), kRecentFilesKept);
    EXPECT_EQ(list.front(), "9");
    EXPECT_EQ(list.back(), "2");
}

TEST(RememberedFolders, TheDocumentsFolderElseTheLastOneUsed) {
    Document doc;
    const std::vector<std::string> recent = {"/last/used.dat", "/older/one.dat"};
    // With no document path and no recent files there is no folder; with recent files, the folder
    // of the newest one is used.
    EXPECT_EQ(DocumentFolder(doc, {}), "");
    EXPECT_EQ(DocumentFolder(doc, recent), "/last");
    EXPECT_EQ(ProposedFile(doc, recent, ".pdf"), "/last/new.pdf");
    // With no folder at all, the proposal is just new with the extension.
    EXPECT_EQ(ProposedFile(doc, {}, ".csv"), "new.csv");
    doc.DocumentPath = "/sites/hill top.dat";
    doc.DocumentUntitled = false;
    EXPECT_EQ(DocumentFolder(doc, recent), "/sites");
    EXPECT_EQ(ProposedFile(doc, recent, ".csv"), "/sites/hill top.csv");
}

TEST(DroppedFile, OneDataFileOpensAnythingElseIsRefused) {
    Texts texts;
    LoadMainTexts(texts);
    LanguageState english, chinese;
    chinese.LanguageIndex = kChinese;
    struct Case {
        Drop drop;
        std::optional<std::string> opens;
        std::string refusal;
    };
    // The extension check ignores case, and a name that is only dat without a dot is refused; a
    // non-zero number beside the paths is refused as not a file on its own, and as a second item
    // next to a path.
    const Case cases[] = {
        {{{"/x/site.dat"}, 0}, "/x/site.dat", ""},
        {{{"/x/SITE.DAT"}, 0}, "/x/SITE.DAT", ""},
        {{{"/x/plan.csv"}, 0},
         {},
         "/x/plan.csv was not opened: only Orvik data files (*.dat) open here."},
        {{{"/x/dat"}, 0}, {}, "/x/dat was not opened: only Orvik data files (*.dat) open here."},
        {{{}, 1}, {}, "Only a data file can be dropped here; this is not a file."},
        {{{"/x/a.dat", "/x/b.dat"}, 0}, {}, "Drop one data file at a time."},
        {{{"/x/a.dat"}, 1}, {}, "Drop one data file at a time."},
    };
    for (const auto& c : cases) {
        const auto verdict = JudgeDrop(c.drop, texts.desktop, english);
        EXPECT_EQ(verdict.file, c.opens) << c.refusal;
        EXPECT_EQ(verdict.refusal, c.refusal);
    }
    // The Chinese language state gives the same refusal in Chinese.
    EXPECT_EQ(JudgeDrop({{}, 1}, texts.desktop, chinese).refusal,
              "这里只能拖入数据文件，拖入的不是文件。");
}

} // namespace
} // namespace orvik
