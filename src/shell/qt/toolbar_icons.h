#pragma once

#include <QIcon>
#include <QStyle>

namespace orvik {

// A toolbar picture: the desktop theme's icon of that standard name when the desktop has a
// theme that holds one, otherwise the program's own: the standard commands are drawn here
// (the style's stand-ins for cut, copy and paste are a bin, a new folder and a tick), the
// rest come from the style.
QIcon ToolbarIcon(const char* themeName, QStyle::StandardPixmap styleFallback, const QStyle* style);

} // namespace orvik
