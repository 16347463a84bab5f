#pragma once

#include <QIcon>
#include <functional>

namespace orvik {

// An icon made by `make` when it is first painted or measured, not when it is built.
// Finding a theme's icon or reading the style's picture files (which loads the image
// plugins) takes longer than building the whole main window; most such icons are on the
// screen only later, or never.
QIcon DeferredIcon(std::function<QIcon()> make);

} // namespace orvik
