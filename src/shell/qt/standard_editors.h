#pragma once

#include "shell/qt/frm_main.h"

namespace orvik {

// Every editor window the program has, by window name, for the main window to open.
EditorFactories StandardEditors();

} // namespace orvik
