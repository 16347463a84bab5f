#pragma once

#include <functional>
#include <string>

class QWidget;

namespace orvik {

struct AppContext;

// Lets `window` take a data file dropped on it: `open` gets the file once the drop is over
// (and asks about unsaved changes as File Open does); anything else dropped is refused with
// a message that says why.
void AcceptDataFileDrops(QWidget* window, AppContext& ctx,
                         std::function<void(const std::string&)> open);

} // namespace orvik
