#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace orvik {

// The main window's place and size in the per-user settings store, in twips, as it has
// always been kept. A place that lies off every screen (a monitor was removed) gives way
// to the defaults, so the window is never out of reach.
void RestoreMainGeometry(QWidget* window);
// The window's inner rectangle moved and shrunk as little as needed so that, with its frame
// around it, it lies inside `available`: a title bar never above the screen's edge, a
// status bar never below it (a twips size made for 100 % can be taller than the screen at
// 200 %).
QRect FitOnScreen(QRect inner, QMargins frame, QRect available);
// FitOnScreen for `window` on the screen that holds most of `inner`, with the frame the
// window has or, before it is first shown, the one the style suggests.
QRect PlaceOnScreen(const QWidget* window, QRect inner);
// Nothing is stored while the window is minimised.
void StoreMainGeometry(const QWidget* window);

} // namespace orvik
