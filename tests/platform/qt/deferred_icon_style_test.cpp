#include "platform/qt/deferred_icon_style.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace orvik {
namespace {

QImage picture(const QIcon& icon) {
    return icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The deferred pictures are the style's own, also when the widget they were asked for is
// gone before they are shown, and also the ones drawn for an option.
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
    QStyleOption option;
    EXPECT_EQ(picture(style.standardIcon(QStyle::SP_DirIcon, &option, nullptr)),
              picture(plain->standardIcon(QStyle::SP_DirIcon, &option)));
}

} // namespace
} // namespace orvik
