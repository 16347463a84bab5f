// With ORVIK_SCREENSHOT_DIR set, saves pictures of the scan and DTMF windows for the README
// (tools/screenshots.sh runs it at 100 % and 200 %). Whether their captions fit is checked
// on every run.
#include "editors/qt/frm_dtmf.h"
#include "editors/qt/frm_scan_info.h"

#include "editor_test_support.h"
#include "editors/dtmf_values.h"
#include "radiosim/demo_memory.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace orvik {
namespace {

// Builds either the scan window or the DTMF window. The caller owns the result through a pointer
// to the QWidget base.
std::unique_ptr<QWidget> Window(AppContext& ctx, bool scan) {
    if (scan)
        return std::make_unique<FrmScanInfo>(ctx);
    return std::make_unique<FrmDTMF>(ctx);
}

// Every caption of the window, on every tab, has the room its text needs.
std::vector<std::string> ClippedCaptions(QWidget& window) {
    // Returns the object names of visible labels and buttons that are narrower than their size
    // hint, page by page. A caption outside the tab widget is visible on every page and is listed
    // once per page if it is clipped.
    std::vector<std::string> clipped;
    auto* tabs = window.findChild<QTabWidget*>();
    // Without a tab widget the loop runs once, over the window as it stands.
    for (int tab = 0; tab < (tabs ? tabs->count() : 1); ++tab) {
        if (tabs)
            tabs->setCurrentIndex(tab);
        for (QWidget* w : window.findChildren<QWidget*>()) {
            const bool caption = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w);
            // isVisible is false until the window is shown, so calling this on an unshown window
            // returns an empty list.
            if (caption && w->isVisible() && w->width() < w->sizeHint().width())
                clipped.push_back(w->objectName().toStdString());
        }
    }
    return clipped;
}

TEST(ScanDtmfWindows, CaptionsAreNeverClipped) {
    for (const int language : {kEnglish, kChinese})
        for (const bool scan : {true, false}) {
            // A fresh app for each window, with the language set before the window is built.
            test::TestApp app;
            app.ctx.lang.LanguageIndex = language;
            auto window = Window(app.ctx, scan);
            window->show();
            // An empty list means nothing is clipped. The message gives the language index and the
            // window name.
            EXPECT_EQ(ClippedCaptions(*window), std::vector<std::string>{})
                << language << " " << window->objectName().toStdString();
        }
}

TEST(Screenshots, ScanAndDtmfWindows) {
    const QString dir = qEnvironmentVariable("ORVIK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set ORVIK_SCREENSHOT_DIR to take pictures";
    // Percentage scale for the file name, as in the other screenshot tests: unset gives 100.
    const int scale = qRound(qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble() * 100);
    for (const int language : {kEnglish, kChinese}) {
        test::LinkBench bench;
        // Loading the demo memory and reading it leaves the document as a read from a radio would.
        bench.radio.memory() = radiosim::DemoMemory();
        ASSERT_TRUE(bench.read());
        // Stored into the working document after the read, so the DTMF pages show memories 1, 2
        // and 5 filled.
        StoreDtmfMemory(bench.ctx.doc.working, 1, "0123456789ABCD*#");
        StoreDtmfMemory(bench.ctx.doc.working, 2, "5551234");
        StoreDtmfMemory(bench.ctx.doc.working, 5, "*21#");
        bench.ctx.lang.LanguageIndex = language;
        const QString lang = language == kChinese ? "zh" : "en";
        for (const bool scan : {true, false}) {
            auto window = Window(bench.ctx, scan);
            ASSERT_TRUE(test::ShowActive(*window));
            auto* tabs = window->findChild<QTabWidget*>();
            // Page names line up with tab indices. The scan window has one name, and if it has no
            // tab widget no page is switched.
            const QStringList pages =
                scan ? QStringList{"scan"}
                     : QStringList{"dtmf-encode", "dtmf-decode", "dtmf-autodial"};
            for (int page = 0; page < pages.size(); ++page) {
                if (tabs)
                    tabs->setCurrentIndex(page);
                // Gives the tab switch time to repaint before the grab.
                QTest::qWait(50);
                EXPECT_TRUE(window->grab().save(
                    QString("%1/%2-%3-%4.png").arg(dir, pages[page], lang).arg(scale)));
            }
        }
    }
}

} // namespace
} // namespace orvik
