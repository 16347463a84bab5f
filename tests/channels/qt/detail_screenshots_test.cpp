// Not a check: with ORVIK_SCREENSHOT_DIR set, saves pictures of the channel detail editor
// beside the grid for the README (tools/screenshots.sh runs it at 100 % and 200 %).
#include "channels/channel_ops.h"
#include "channels/qt/frm_ch_info_edit.h"
#include "channels/qt/frm_comm_ch_info.h"
#include "link/qt/qt_serial_port.h"
#include "shell/qt/frm_main.h"
#include "shell/qt/standard_editors.h"
#include "support/qt/grid_cells.h"
#include "support/qt/screenshot.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(Screenshots, ChannelDetailEditor) {
    // Without the variable the test skips, so ordinary runs take no pictures.
    const QString dir = qEnvironmentVariable("ORVIK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set ORVIK_SCREENSHOT_DIR to take pictures";
    // One picture per language. Each pass builds its own app and main window, so the language is
    // in force from the start.
    for (const int language : {kEnglish, kChinese}) {
        test::TestApp app;
        // Both the chosen and the applied language are set, so the window is built in that
        // language.
        app.ctx.lang.LanguageIndex = app.ctx.lang.AppliedLanguage = language;
        QtSerialPort port;
        frmMain main(
            app.ctx, port, [] { return std::vector<std::string>{}; }, StandardEditors());
        main.show();
        const char* tones[] = {"88.5", "D023N", "None", "151.4"};
        // Four channels from 434.125 to 437.125 MHz, each with a different decode tone, so the
        // grid and the detail editor show varied values.
        for (int n = 1; n <= 4; ++n) {
            AppendChannel(app.ctx, n, std::to_string(433 + n) + ".12500");
            EditChannelCell(app.ctx, 1, n, kColRxTone, tones[n - 1]);
        }
        // Channel 2 gets DTMF, so the detail editor shown for it has option signalling set.
        EditChannelCell(app.ctx, 1, 2, kColOptSignal, "DTMF");
        QMdiSubWindow* gridFrame = main.childArea()->subWindowList().front();
        auto* grid = dynamic_cast<frmCommChInfo*>(gridFrame->widget());
        ASSERT_NE(grid, nullptr);
        // Selecting row 2 before clicking the edit button makes the detail editor open on channel
        // 2.
        test::GridGoTo(*grid->grid(), 2, kColRxFrequency);
        test::Child<QPushButton>(*grid, "CommandCHInfoEdit").click();
        QMdiSubWindow* detailFrame = main.childArea()->activeSubWindow();
        gridFrame->move(0, 0);
        // The grid frame is made at least as tall as the detail editor, so the two line up in the
        // picture.
        gridFrame->resize(gridFrame->width(), std::max(gridFrame->height(), detailFrame->height()));
        detailFrame->move(gridFrame->width(), 0);
        // Room for both side by side in the document area.
        QWidget* area = main.childArea()->viewport();
        // Grows the main window by however much the two frames overhang the MDI viewport, plus an
        // 8 pixel margin on each axis.
        main.resize(main.width() + detailFrame->geometry().right() - area->width() + 8,
                    main.height() + gridFrame->height() - area->height() + 8);
        // Lets pending layout and painting finish before the window is grabbed.
        QTest::qWait(200);
        const QString name = test::ScreenshotFile(dir, QStringLiteral("detail"), language);
        EXPECT_TRUE(main.grab().save(name));
    }
}

} // namespace
} // namespace orvik
