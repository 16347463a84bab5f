#include "platform/qt/deferred_icon_style.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace orvik {
namespace {

QImage picture(const QIcon& icon) {
    return icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The deferred pictures are the style's own, also when the widget they were asked for is
// gone before they are shown, and also the ones made for an option.
TEST(DeferredIconStyle, GivesTheStylesOwnPicturesWhenShown) {
    DeferredIconStyle style;
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(style.baseStyle()->name()));
    for (const auto sp : {QStyle::SP_TitleBarCloseButton, QStyle::SP_MessageBoxWarning,
                          QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_TrashIcon}) {
        auto owner = std::make_unique<QWidget>();
        const QIcon deferred = style.standardIcon(sp, nullptr, owner.get());
        owner.reset();
        const QImage expected = picture(plain->standardIcon(sp));
        ASSERT_FALSE(expected.isNull()) << sp;
        EXPECT_EQ(picture(deferred), expected) << sp;
    }
    // A plain option is kept for later, a richer one is used at once.
    auto option = std::make_unique<QStyleOption>();
    option->state = QStyle::State_Enabled;
    const QIcon withOption = style.standardIcon(QStyle::SP_DirIcon, option.get(), nullptr);
    option.reset();
    EXPECT_EQ(picture(withOption), picture(plain->standardIcon(QStyle::SP_DirIcon)));
    QStyleOptionButton button;
    EXPECT_EQ(picture(style.standardIcon(QStyle::SP_DirIcon, &button, nullptr)),
              picture(plain->standardIcon(QStyle::SP_DirIcon, &button)));
}

// A child window's menu button shows the program's icon once it has one.
TEST(DeferredIconStyle, AChildWindowsMenuButtonIsTheProgramsIcon) {
    DeferredIconStyle style;
    const QIcon before = QApplication::windowIcon();
    QPixmap mark(32, 32);
    mark.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(mark));
    EXPECT_EQ(picture(style.standardIcon(QStyle::SP_TitleBarMenuButton, nullptr, nullptr)),
              mark.toImage().convertToFormat(QImage::Format_ARGB32));
    QApplication::setWindowIcon(before);
}

} // namespace
} // namespace orvik
