/*
 * Opens a pseudo-terminal master, grants and unlocks it, and opens the slave end so it stays held.
 * It then puts the slave into raw 9600-baud mode and makes the master non-blocking. Any failing
 * step returns nullopt, leaving errno from the failed call.
 */
#include "pseudo_terminal.h"

#include <cstdlib>
#include <fcntl.h>
#include <termios.h>

namespace orvik::radiosim {

std::optional<PseudoTerminal> OpenPseudoTerminal() {
    PseudoTerminal pty;
    // O_NOCTTY keeps the simulator from taking this terminal as its controlling terminal.
    pty.master = UniqueFd(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!pty.master || ::grantpt(pty.master.get()) != 0 || ::unlockpt(pty.master.get()) != 0)
        return std::nullopt;
    const char* name = ::ptsname(pty.master.get());
    if (name == nullptr)
        return std::nullopt;
    pty.slavePath = name;
    pty.slave = UniqueFd(::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!pty.slave)
        return std::nullopt;
    termios tio{};
    if (::tcgetattr(pty.slave.get(), &tio) != 0)
        return std::nullopt;
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, B9600);
    ::cfsetospeed(&tio, B9600);
    if (::tcsetattr(pty.slave.get(), TCSANOW, &tio) != 0)
        return std::nullopt;
    const int flags = ::fcntl(pty.master.get(), F_GETFL);
    // With the master non-blocking, a write to a full line fails with EAGAIN instead of stalling
    // the server loop.
    if (flags < 0 || ::fcntl(pty.master.get(), F_SETFL, flags | O_NONBLOCK) != 0)
        return std::nullopt;
    return pty;
}

} // namespace orvik::radiosim
