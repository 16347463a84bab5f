#pragma once

#include <string>

namespace orvik {

struct AppContext;

// Orvik[Orvik:400 - 480 MHz][File Name:new.dat]
std::string MainWindowTitle(const AppContext& ctx);
// Status panel 2: the model and its band.
std::string ModelStatusText(const AppContext& ctx);
// The status bar's document panel: the file name, and whether it holds unsaved changes.
std::string DocumentStatusText(const AppContext& ctx);
// Status panel 3: the port label and the port.
std::string PortStatusText(const AppContext& ctx);

} // namespace orvik
