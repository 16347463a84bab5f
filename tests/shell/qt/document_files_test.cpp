// Recent files, dropped files and the folder File Open starts in, as a user meets them in
// the main window.
#include "files/data_file.h"
#include "shell/qt/recent_files_menu.h"
#include "support/plug_files.h"
#include "support/qt/main_window_on_radio.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace orvik {
namespace {

// Each test gets a main window on a radio, rebuilt when a test needs a fresh start, with its files
// written into one temporary folder.
struct DocumentFiles : ::testing::Test {
    // Before the first window reads it: each test starts with no recent files.
    static bool forgetRecentFiles() {
        QSettings(QStringLiteral("Orvik"), QStringLiteral("Orvik"))
            .remove(QStringLiteral("RecentFiles"));
        return true;
    }
    bool forgotten = forgetRecentFiles();
    test::TempDir folder; // outlives the windows, which are started again
    std::unique_ptr<test::MainWindowOnRadio> b = std::make_unique<test::MainWindowOnRadio>();

    // Writes a sample plug carrying the given message into the folder, creating any subfolders in
    // the name, such as a/first.dat.
    std::string plugFile(const std::string& name, const char* message = "HELLO") {
        auto plug = test::SamplePlug();
        plug.MessageLine1.set(message);
        const auto file = folder.path() / name;
        std::filesystem::create_directories(file.parent_path());
        test::WritePlug(file, plug);
        // With its companion, as a save leaves it, so that opening has nothing to say.
        test::WriteBytes(CompanionPath(file), std::vector<uint8_t>(6, 0));
        return file.string();
    }
    std::vector<std::string> recent() const { return b->window->recentFiles().files(); }
    QMenu& recentMenu() const { return *b->window->recentFiles().menu(); }
    // What a file manager hands over when files are dropped on the window.
    void drop(const QList<QUrl>& urls, const QString& text = {}) {
        QMimeData data;
        // Only the parts given are set, so a text-only drop carries no URLs at all.
        if (!urls.isEmpty())
            data.setUrls(urls);
        if (!text.isEmpty())
            data.setText(text);
        const QPoint at = b->window->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b->window.get(), &enter);
        EXPECT_TRUE(enter.isAccepted()) << "every drop is taken, to be answered in words";
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b->window.get(), &dropped);
        QTest::qWait(20); // the drop is acted on once the drag is over
    }
};

// Newest first, each file once, no more than eight; the list outlives the window.
TEST_F(DocumentFiles, RecentFilesKeepTheLastEightNewestFirst) {
    std::vector<std::string> files;
    for (int i = 1; i <= 10; ++i)
        files.push_back(plugFile("site" + std::to_string(i) + ".dat"));
    for (const auto& file : files)
        b->window->OpenFile(file);
    b->window->OpenFile(files[4]); // again: to the top, not a second time
    // Before the reopen, the list held files[9] down to files[2]; files[4] moves up from the
    // middle, so the length stays eight and files[2] stays last.
    const std::vector<std::string> expected = {files[4], files[9], files[8], files[7],
                                               files[6], files[5], files[3], files[2]};
    EXPECT_EQ(recent(), expected);
    ASSERT_EQ(recentMenu().actions().size(), 8);
    // Each menu entry is its accelerator number, &1 for the first, followed by the full path.
    EXPECT_EQ(recentMenu().actions().front()->text().toStdString(), "&1 " + files[4]);

    // Saving under a new name counts as much as opening.
    const auto saved = (folder.path() / "saved.dat").string();
    b->app.prompter.fileNames = {saved};
    b->item("mnuFileSaveAs").trigger();
    EXPECT_EQ(recent().front(), saved);

    // A new window reads the list back from settings, so the list outlives the window.
    b.reset();
    b = std::make_unique<test::MainWindowOnRadio>();
    EXPECT_EQ(recent().size(), 8u);
    EXPECT_EQ(recent().front(), saved);
    // Entry 1 is files[4], second behind the saved file; opening it brings it to the front again.
    recentMenu().actions().at(1)->trigger();
    EXPECT_EQ(b->ctx.doc.DocumentPath, files[4]);
    EXPECT_EQ(recent().front(), files[4]);
}

TEST_F(DocumentFiles, ARecentFileThatIsGoneIsTakenOffTheList) {
    const auto kept = plugFile("kept.dat");
    const auto gone = plugFile("gone.dat");
    b->window->OpenFile(kept);
    b->window->OpenFile(gone);
    std::filesystem::remove(gone);
    b->app.prompter.shown.clear();
    // The newest entry is the removed file.
    recentMenu().actions().front()->trigger();
    EXPECT_EQ(b->app.prompter.shown,
              std::vector<std::string>{
                  gone + " no longer exists. It is taken off the list of recent files."});
    EXPECT_EQ(recent(), std::vector<std::string>{kept});
    EXPECT_EQ(b->ctx.doc.DocumentPath, gone) << "the open document stays as it was";
}

TEST_F(DocumentFiles, RecentFilesSpeakChinese) {
    b.reset();
    // Rebuilt in Chinese; the menu is disabled because the fixture removed the stored list before
    // the first window.
    b = std::make_unique<test::MainWindowOnRadio>(test::MainWindowOptions{.language = kChinese});
    EXPECT_EQ(recentMenu().title().toStdString(), "最近的文件(&F)");
    EXPECT_FALSE(recentMenu().isEnabled()) << "nothing to offer yet";
    const auto gone = plugFile("gone.dat");
    b->window->OpenFile(gone);
    std::filesystem::remove(gone);
    recentMenu().actions().front()->trigger();
    EXPECT_EQ(b->app.prompter.shown.back(), gone + " 已不存在，已从最近的文件列表中删除。");
}

TEST_F(DocumentFiles, ADroppedDataFileOpensAfterTheSaveQuestion) {
    const auto file = plugFile("dropped.dat", "DROPPED");
    b->ctx.doc.working.MessageLine1.set("EDITED");
    // Cancel at the save question stops the drop before anything is loaded.
    b->app.prompter.answers = {Answer::Cancel};
    drop({QUrl::fromLocalFile(QString::fromStdString(file))});
    EXPECT_EQ(b->app.prompter.shown, std::vector<std::string>{"File has been modify,save it now?"});
    EXPECT_EQ(b->ctx.doc.working.MessageLine1.value(), "EDITED") << "Cancel keeps the document";

    // No discards the edit, and the dropped file opens in its place.
    b->app.prompter.answers = {Answer::No};
    drop({QUrl::fromLocalFile(QString::fromStdString(file))});
    EXPECT_EQ(b->ctx.doc.working.MessageLine1.value(), "DROPPED");
    EXPECT_EQ(b->ctx.doc.DocumentPath, file);

    // On an unchanged document nothing is asked.
    const auto other = plugFile("other.dat", "OTHER");
    b->app.prompter.shown.clear();
    drop({QUrl::fromLocalFile(QString::fromStdString(other))});
    EXPECT_TRUE(b->app.prompter.shown.empty());
    EXPECT_EQ(b->ctx.doc.working.MessageLine1.value(), "OTHER");
}

TEST_F(DocumentFiles, AnythingElseDroppedIsRefusedWithTheReason) {
    const auto csv = (folder.path() / "plan.csv").string();
    const auto dat = plugFile("site.dat");
    struct Case {
        QList<QUrl> urls;
        QString text;
        std::string said;
    };
    // A web address is not a local file, and a text-only drop has no file at all, so both get the
    // same refusal; the same file twice still counts as two.
    const Case cases[] = {
        {{QUrl::fromLocalFile(QString::fromStdString(csv))},
         {},
         csv + " was not opened: only Orvik data files (*.dat) open here."},
        {{QUrl(QStringLiteral("https://example.org/site.dat"))},
         {},
         "Only a data file can be dropped here; this is not a file."},
        {{},
         QStringLiteral("some text"),
         "Only a data file can be dropped here; this is not a file."},
        {{QUrl::fromLocalFile(QString::fromStdString(dat)),
          QUrl::fromLocalFile(QString::fromStdString(dat))},
         {},
         "Drop one data file at a time."},
    };
    for (const auto& c : cases) {
        b->app.prompter.shown.clear();
        drop(c.urls, c.text);
        EXPECT_EQ(b->app.prompter.shown, std::vector<std::string>{c.said});
        // new.dat is the name of the untitled document the window starts with.
        EXPECT_EQ(b->ctx.doc.DocumentPath, "new.dat") << "nothing was opened";
    }
}

// Open starts beside the open document; for a new one, where the last document was.
TEST_F(DocumentFiles, OpenStartsInTheDocumentsFolderOrTheLastOneUsed) {
    const auto first = plugFile("a/first.dat");
    const auto second = plugFile("b/second.dat");

    b->item("mnuFileOpen").trigger();
    EXPECT_EQ(b->app.prompter.startFolders.back(), "") << "nothing used yet: the dialog decides";

    b->window->OpenFile(first);
    b->item("mnuFileOpen").trigger();
    // With a document open, Open starts in that document's folder, a.
    EXPECT_EQ(b->app.prompter.startFolders.back(), (folder.path() / "a").string());

    b->window->OpenFile(second);
    // LoadNewDoc gives an untitled document, so the start folder falls back to that of the last
    // file opened, b.
    b->window->LoadNewDoc();
    b->item("mnuFileOpen").trigger();
    EXPECT_EQ(b->app.prompter.startFolders.back(), (folder.path() / "b").string());
}

// Print to PDF and the CSV export offer the document's own name beside it.
TEST_F(DocumentFiles, ExportOffersTheDocumentsNameInItsFolder) {
    const auto file = plugFile("site.dat");
    b->window->OpenFile(file);
    // nullopt cancels the save dialog; only the suggested name matters here.
    b->app.prompter.fileNames = {std::nullopt};
    b->item("mnuFileExportChannels").trigger();
    EXPECT_EQ(b->app.prompter.suggestedNames.back(), (folder.path() / "site.csv").string());
}

// The system print dialog offers a PDF named after the document, beside it.
TEST_F(DocumentFiles, PrintToFileOffersTheDocumentsNameInItsFolder) {
    b->window->OpenFile(plugFile("site.dat"));
    // Printing runs modal dialogs, so the checks are queued as timers before the trigger: this
    // first one runs inside the list dialog, ticks Check1_5 and clicks Command1.
    QString offered;
    QTimer::singleShot(0, [&] {
        QWidget* list = QApplication::activeModalWidget();
        ASSERT_NE(list, nullptr);
        test::Child<QCheckBox>(*list, "Check1_5").setChecked(true);
        // Queued before the click, so it fires once the print dialog is modal on top of the list;
        // it reads the offered name and rejects both dialogs, innermost first, so that trigger
        // returns.
        QTimer::singleShot(0, [&, list] {
            QWidget* print = QApplication::activeModalWidget();
            ASSERT_NE(print, list);
            offered = test::Child<QLineEdit>(*print, "filename").text();
            qobject_cast<QDialog*>(print)->reject();
            qobject_cast<QDialog*>(list)->reject();
        });
        test::Child<QPushButton>(*list, "Command1").click();
    });
    b->item("mnuFilePrint").trigger();
    // The offered PDF takes the document's name and sits in the document's folder.
    EXPECT_EQ(offered.toStdString(), (folder.path() / "site.pdf").string());
}

} // namespace
} // namespace orvik
