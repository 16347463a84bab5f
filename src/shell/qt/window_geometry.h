#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

namespace orvik {

// The main window's place and size in the per-user settings store, in twips, as it has
// always been kept. A place moved partly off the screen comes back onto it. With nothing
// stored, or a size the screen cannot hold (another monitor, another scale), the window
// opens at the inner size `firstStart` gives in the middle of the screen, or maximised when the
// screen is smaller than that.
void RestoreMainGeometry(QWidget* window, const std::function<QSize()>& firstStart);
// The window's inner rectangle moved and shrunk as little as needed so that, with its frame
// around it, it lies inside `available`: a title bar never above the screen's edge, a
// status bar never below it (a twips size made for 100 % can be taller than the screen at
// 200 %).
QRect FitOnScreen(QRect inner, QMargins frame, QRect available);
// Nothing is stored while the window is minimised; a maximised window keeps its normal
// place for when it is restored.
void StoreMainGeometry(const QWidget* window);

} // namespace orvik
