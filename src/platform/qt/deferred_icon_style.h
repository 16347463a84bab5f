#pragma once

#include <QProxyStyle>

namespace orvik {

// The desktop's own style, whose standard pictures (the menu bar's and toolbar's overflow
// arrows, the child windows' menus, the message boxes') are read when they are first shown
// rather than when the widget that may show them is built. A child window's menu button
// shows the program's icon.
class DeferredIconStyle : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option,
                       const QWidget* widget) const override;
};

} // namespace orvik
