#pragma once

#include "pseudo_terminal.h"
#include "radiosim/virtual_radio.h"

#include <csignal>
#include <filesystem>
#include <optional>

namespace orvik::radiosim {

struct ServeOptions {
    bool pace = false;
    std::optional<std::filesystem::path> memoryFile;
    sigset_t waitMask; // from HoldStopSignals
};

// Answers the host on the master until SIGTERM or SIGINT arrives or the radio hangs up, and
// keeps the memory file in step. Returns the process exit status.
int Serve(VirtualRadio& radio, const PseudoTerminal& pty, const ServeOptions& options);

} // namespace orvik::radiosim
