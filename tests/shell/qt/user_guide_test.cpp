// F1, Help topics and the editors' Help buttons open the user guide in the system's browser,
// in the current language and at the window's own section.
#include "support/plug_files.h"
#include "support/qt/main_window_on_radio.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace orvik {
namespace {

// Builds the main window in the given language and swaps in an opener that records each URL and
// reports success. No browser starts, and tests count and inspect the requests.
struct UserGuide {
    explicit UserGuide(int language = kEnglish) : b({.language = language}) {
        b.window->setUrlOpener([this](const QUrl& url) {
            asked.push_back(url);
            return true;
        });
    }
    // Writes a small index.html for both en and zh under bin/guide; without it the guide counts as
    // not installed, as the third test shows.
    void install() {
        for (const char* lang : {"en", "zh"}) {
            std::filesystem::create_directories(b.app.bin() / "guide" / lang);
            test::WriteBytes(b.app.bin() / "guide" / lang / "index.html", {'<', 'p', '>'});
        }
    }
    // The local path a request is expected to point at for a language.
    std::string page(const char* lang) const {
        return (b.app.bin() / "guide" / lang / "index.html").string();
    }
    test::MainWindowOnRadio b;
    std::vector<QUrl> asked;
};

TEST(UserGuide, F1OpensTheGuideAtTheActiveWindowsSection) {
    UserGuide g;
    g.install();
    // The window open at start is frmCommChInfo, so F1 asks for the English page at that section.
    QTest::keyClick(g.b.window.get(), Qt::Key_F1);
    ASSERT_EQ(g.asked.size(), 1u);
    EXPECT_TRUE(g.asked[0].isLocalFile());
    EXPECT_EQ(g.asked[0].toLocalFile().toStdString(), g.page("en"));
    EXPECT_EQ(g.asked[0].fragment(), QStringLiteral("frmCommChInfo"));

    // With every window closed, Help topics asks for the guide with no fragment.
    g.b.window->CloseCurAllWindows();
    g.b.item("mnuHelpTopic").trigger();
    ASSERT_EQ(g.asked.size(), 2u);
    EXPECT_FALSE(g.asked[1].hasFragment()) << "no window: the guide from its beginning";
    EXPECT_EQ(g.b.item("mnuHelpTopic").shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(g.b.item("mnuHelpTopic").isVisible());
}

TEST(UserGuide, AnEditorsHelpButtonOpensItsSectionInItsLanguage) {
    for (const int language : {kEnglish, kChinese}) {
        // A new UserGuide for each language, so asked starts empty both times.
        UserGuide g(language);
        g.install();
        g.b.window->OpenEditorWindow(QStringLiteral("FrmOptFeatures"));
        auto* help = g.b.editor("FrmOptFeatures")->findChild<QPushButton*>("CommandHelp");
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        help->click();
        ASSERT_EQ(g.asked.size(), 1u);
        // The Chinese window goes to the zh page, the English one to en.
        EXPECT_EQ(g.asked[0].toLocalFile().toStdString(),
                  g.page(language == kChinese ? "zh" : "en"));
        EXPECT_EQ(g.asked[0].fragment(), QStringLiteral("FrmOptFeatures"));
    }
}

// With install() skipped, no URL is opened and the prompter's last message names the missing
// English page.
TEST(UserGuide, AGuideThatIsNotInstalledIsNamed) {
    UserGuide g;
    g.b.item("mnuHelpTopic").trigger();
    EXPECT_TRUE(g.asked.empty());
    EXPECT_EQ(g.b.app.prompter.shown.back(),
              "The user guide is not installed: " + g.page("en") + " is missing.");
}

// The File menu's keys, shown beside the items in both languages.
TEST(MenuKeys, SaveAsQuitAndHelpHaveTheirKeys) {
    // The keys are checked in both languages, since the menu is built for each.
    for (const int language : {kEnglish, kChinese}) {
        test::MainWindowOnRadio b({.language = language});
        for (const auto& [item, keys] :
             {std::pair{"mnuFileSaveAs", "Ctrl+Shift+S"}, std::pair{"mnuFileExit", "Ctrl+Q"},
              std::pair{"mnuHelpTopic", "F1"}})
            EXPECT_EQ(b.item(item).shortcut(), QKeySequence(QString::fromLatin1(keys))) << item;
    }
}

} // namespace
} // namespace orvik
