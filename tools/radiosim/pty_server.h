#pragma once

#include "pseudo_terminal.h"
#include "radiosim/virtual_fleet.h"

#include <csignal>
#include <filesystem>
#include <optional>
#include <vector>

namespace orvik::radiosim {

struct ServeOptions {
    bool pace = false;
    // Radio i's memory file, where it has one.
    std::vector<std::optional<std::filesystem::path>> memoryFiles;
    sigset_t waitMask; // from HoldStopSignals
};

// Answers the host on the master until SIGTERM or SIGINT arrives, or a lone radio hangs up
// (a radio of a fleet that hangs up is unplugged instead), and keeps each radio's memory file
// in step. Returns the process exit status.
int Serve(VirtualFleet& fleet, const PseudoTerminal& pty, const ServeOptions& options);

} // namespace orvik::radiosim
