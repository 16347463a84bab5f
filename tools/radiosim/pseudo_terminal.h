#pragma once

#include "unique_fd.h"

#include <optional>
#include <string>

namespace orvik::radiosim {

struct PseudoTerminal {
    UniqueFd master; // non-blocking
    // Held open for the whole run: without it the master reads EIO from the moment the
    // client closes its end until it opens it again.
    UniqueFd slave;
    std::string slavePath;
};

// A raw 9600-baud line, ready for a client to open by slavePath. On failure errno tells why.
std::optional<PseudoTerminal> OpenPseudoTerminal();

} // namespace orvik::radiosim
