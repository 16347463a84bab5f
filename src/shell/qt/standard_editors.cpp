#include "shell/qt/standard_editors.h"

namespace orvik {

EditorFactories StandardEditors() {
    return {};
}

} // namespace orvik
