#pragma once

#include <QIcon>

namespace orvik {

// A toolbar picture: the desktop theme's icon of that standard name when the desktop has a
// theme that holds one, otherwise the program's own drawing of it (the style's stand-ins
// for cut, copy and paste are a bin, a new folder and a tick, so they are not used).
QIcon ToolbarIcon(const char* themeName);

} // namespace orvik
