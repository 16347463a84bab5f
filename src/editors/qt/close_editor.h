#pragma once

class QWidget;

namespace orvik {

// Closes the child window around an editor, or the editor itself when it stands alone.
void CloseEditorWindow(QWidget* editor);

} // namespace orvik
