#pragma once

#include <functional>

namespace orvik {

// What the core asks of the windows that happen to be open. The main window fills these in;
// without windows (orvik-cli, core tests) they stay empty and the core's own rules apply.
struct WindowHooks {
    // The channel table changed. Returns true when an open scan window has refreshed its
    // priority-channel lists itself (ReshowByCh); false leaves the revalidation to the core.
    std::function<bool()> channelTableChanged;
};

} // namespace orvik
