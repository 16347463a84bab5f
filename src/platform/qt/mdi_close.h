#pragma once

class QWidget;

namespace orvik {

// Closes the child window of the main window's document area that holds `editor`, or the
// editor itself when it stands alone.
void CloseEditorFrame(QWidget* editor);

} // namespace orvik
