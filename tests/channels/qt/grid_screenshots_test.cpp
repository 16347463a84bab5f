// Not a check: with ORVIK_SCREENSHOT_DIR set, saves pictures of the channel grid for the
// README (tools/screenshots.sh runs it at 100 % and 200 %).
#include "channels/channel_columns.h"
#include "support/qt/main_window_on_radio.h"
#include "support/qt/screenshot.h"

#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

namespace orvik {
namespace {

TEST(Screenshots, ChannelGrid) {
    const QString dir = qEnvironmentVariable("ORVIK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set ORVIK_SCREENSHOT_DIR to take pictures";
    for (const int language : {kEnglish, kChinese}) {
        test::MainWindowOnRadio b({.language = language});
        b.window->resize(1120, 720);
        b.transfer("mnuReadFromRadio", b.ctx.tr(b.ctx.texts.msg.ReadCompleted).c_str());
        ASSERT_TRUE(test::ShowActive(*b.window));
        // The spacing list open over the first channel, its widest entry in view.
        b.goTo(1, kColChannelSpacing);
        b.key(Qt::Key_Return);
        auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
        ASSERT_NE(list, nullptr);
        list->setCurrentIndex(0);
        QTest::qWait(200);
        const QString name = test::ScreenshotFile(dir, QStringLiteral("grid"), language);
        EXPECT_TRUE(b.window->grab().save(name));

        // Three rows selected for the channel commands, the menu that acts on them open.
        b.key(Qt::Key_Escape);
        b.goTo(2, 1);
        // As a Shift+click on the number of channel 4 after a click on that of channel 2.
        QAbstractItemModel* cells = b.table().model();
        b.table().selectionModel()->select(
            QItemSelection(cells->index(1, 0), cells->index(3, cells->columnCount() - 1)),
            QItemSelectionModel::ClearAndSelect);
        QMenu* menu = b.item("mnuCHEdit").menu();
        const QPoint below = b.window->menuBar()->actionGeometry(&b.item("mnuCHEdit")).bottomLeft();
        menu->popup(b.window->menuBar()->mapToGlobal(below));
        QTest::qWait(200);
        QPixmap shot = b.window->grab();
        QPainter paint(&shot);
        paint.drawPixmap(b.window->mapFromGlobal(menu->pos()), menu->grab());
        paint.end();
        menu->close();
        EXPECT_TRUE(shot.save(test::ScreenshotFile(dir, QStringLiteral("grid-rows"), language)));
    }
}

} // namespace
} // namespace orvik
