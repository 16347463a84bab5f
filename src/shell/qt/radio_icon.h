#pragma once

#include <QPixmap>

namespace orvik {

// The program's picture of a handheld radio, `size` device-independent pixels square and
// sharp at the given device pixel ratio.
QPixmap RadioIcon(int size, qreal devicePixelRatio = 1.0);

} // namespace orvik
