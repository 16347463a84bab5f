#pragma once

class QMdiArea;
class QMenu;

namespace orvik {

// Below the Window menu's own items: one item per open child window, numbered, the active
// one checked; choosing one activates it. The list is made afresh each time the menu opens.
void ListChildWindowsIn(QMenu* windowMenu, QMdiArea* area);

} // namespace orvik
