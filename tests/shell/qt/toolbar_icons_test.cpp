#include "shell/qt/toolbar_icons.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace orvik {
namespace {

QImage picture(const char* name, int size, QIcon::Mode mode = QIcon::Normal) {
    return ToolbarIcon(name).pixmap(QSize(size, size), 1.0, mode).toImage().convertToFormat(
        QImage::Format_ARGB32);
}

bool drawsSomething(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

// Every picture the main window asks for is drawn at the size asked for, also greyed for
// a disabled command, and the four channel commands are four different pictures.
TEST(ToolbarIcons, EveryCommandHasItsOwnPictureAtEverySize) {
    for (const char* name :
         {"document-new", "document-open", "document-save", "document-print", "go-down", "go-up",
          "network-wired", "edit-cut", "edit-copy", "edit-paste", "edit-delete", "edit-undo",
          "edit-redo", "help-about", "window-close"})
        for (const int size : {16, 24, 48}) {
            const QImage normal = picture(name, size);
            EXPECT_EQ(normal.size(), QSize(size, size)) << name << " " << size;
            EXPECT_TRUE(drawsSomething(normal)) << name << " " << size;
            EXPECT_NE(picture(name, size, QIcon::Disabled), normal) << name << " " << size;
        }
    const char* channelCommands[] = {"edit-cut", "edit-copy", "edit-paste", "edit-delete"};
    for (const char* a : channelCommands)
        for (const char* b : channelCommands)
            if (a != b) {
                EXPECT_NE(picture(a, 24), picture(b, 24)) << a << " " << b;
            }
}

} // namespace
} // namespace orvik
