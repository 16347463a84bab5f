#include "platform/qt/deferred_icon_style.h"

#include "platform/qt/deferred_icon.h"

#include <QPointer>
#include <QWidget>

namespace orvik {

QIcon DeferredIconStyle::standardIcon(StandardPixmap picture, const QStyleOption* option,
                                      const QWidget* widget) const {
    // An option is the caller's and gone by the time the picture is made.
    if (option)
        return QProxyStyle::standardIcon(picture, option, widget);
    // The widget may be gone by then too; the picture does not depend on it.
    return DeferredIcon(
        [picture, base = QPointer<QStyle>(baseStyle()), owner = QPointer<const QWidget>(widget)] {
            return base ? base->standardIcon(picture, nullptr, owner.data()) : QIcon();
        });
}

} // namespace orvik
