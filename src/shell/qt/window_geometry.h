#pragma once

class QWidget;

namespace orvik {

// The main window's place and size in the per-user settings store, in twips, as it has
// always been kept. A place that lies off every screen (a monitor was removed) gives way
// to the defaults, so the window is never out of reach.
void RestoreMainGeometry(QWidget* window);
// Nothing is stored while the window is minimised.
void StoreMainGeometry(const QWidget* window);

} // namespace orvik
