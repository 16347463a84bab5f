#pragma once

class QMdiSubWindow;

namespace orvik {

// A child window's system menu claims the platform's Close keys, Ctrl+W among them, which
// makes Write to Radio's Ctrl+W ambiguous whenever an editor has the focus. The child keeps
// Ctrl+F4 only.
void LeaveMainWindowKeysAlone(QMdiSubWindow* child);

} // namespace orvik
