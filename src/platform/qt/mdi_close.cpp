/*
 * Closes an editor through the nearest document-area frame above it; with no such frame, the
 * editor itself closes.
 */
#include "platform/qt/mdi_close.h"

#include <QMdiSubWindow>

namespace orvik {

void CloseEditorFrame(QWidget* editor) {
    for (QWidget* w = editor->parentWidget(); w; w = w->parentWidget())
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) {
            frame->close();
            return;
        }
    editor->close();
}

} // namespace orvik
