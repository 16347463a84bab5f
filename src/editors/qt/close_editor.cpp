/*
 * Closes the nearest enclosing MDI child frame, or the editor itself when no frame holds it.
 */
#include "editors/qt/close_editor.h"

#include <QMdiSubWindow>

namespace orvik {

void CloseEditorWindow(QWidget* editor) {
    for (QWidget* w = editor->parentWidget(); w; w = w->parentWidget())
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) {
            frame->close();
            return;
        }
    editor->close();
}

} // namespace orvik
