/*
 * Finds the editor host of a widget's top-level window by dynamic cast.
 */
#include "platform/qt/editor_window.h"

#include <QWidget>

namespace orvik {

EditorHost* HostOf(QWidget* widget) {
    return widget ? dynamic_cast<EditorHost*>(widget->window()) : nullptr;
}

} // namespace orvik
