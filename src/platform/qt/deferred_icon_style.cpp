#include "platform/qt/deferred_icon_style.h"

#include "platform/qt/deferred_icon.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <optional>

namespace orvik {

QIcon DeferredIconStyle::standardIcon(StandardPixmap picture, const QStyleOption* option,
                                      const QWidget* widget) const {
    // A child window's menu button stands for the program: its icon, not the toolkit's
    // logo, which would be read from a file (and load every image plugin) at start-up.
    if (picture == SP_TitleBarMenuButton && !QGuiApplication::windowIcon().isNull())
        return QGuiApplication::windowIcon();
    // An option is the caller's and gone by the time the picture is made: a plain one is
    // kept as a copy, a richer one (whose copy would lose its own fields) is used now.
    if (option && option->type != QStyleOption::SO_Default)
        return QProxyStyle::standardIcon(picture, option, widget);
    std::optional<QStyleOption> kept;
    if (option)
        kept = *option;
    // The widget may be gone by then too; the picture does not depend on it.
    return DeferredIcon([picture, kept, base = QPointer<QStyle>(baseStyle()),
                         owner = QPointer<const QWidget>(widget)] {
        return base ? base->standardIcon(picture, kept ? &*kept : nullptr, owner.data()) : QIcon();
    });
}

} // namespace orvik
