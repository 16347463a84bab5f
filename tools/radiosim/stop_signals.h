#pragma once

#include <csignal>

namespace orvik::radiosim {

// Holds SIGTERM and SIGINT back from now on, so that they end the program only where it
// waits and can still save; returns the mask to wait with, which lets them in.
sigset_t HoldStopSignals();

} // namespace orvik::radiosim
