/*
 * Sets up a pseudo-terminal for tests. The constructor opens a non-blocking master, unlocks it,
 * and opens the slave once in raw mode as an observer descriptor. send writes to the master, take
 * reads from the master, drained polls the observer, and hangUp closes the master.
 */
#include "link/qt/pseudo_terminal.h"

#include <array>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace orvik::test {

PseudoTerminal::PseudoTerminal() {
    // O_NONBLOCK lets take return as soon as the master is empty. O_NOCTTY keeps the terminal from
    // becoming the test process's controlling terminal.
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    // Each early return leaves observer_ at -1, and ok() then reports failure.
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
        return;
    std::array<char, 128> name{};
    if (::ptsname_r(master_, name.data(), name.size()) != 0)
        return;
    slavePath_ = name.data();
    observer_ = ::open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios raw{};
    if (observer_ < 0 || ::tcgetattr(observer_, &raw) != 0)
        return;
    ::cfmakeraw(&raw);
    ::tcsetattr(observer_, TCSANOW, &raw);
}

PseudoTerminal::~PseudoTerminal() {
    hangUp();
    if (observer_ >= 0)
        ::close(observer_);
}

void PseudoTerminal::send(const std::vector<uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        // An error or a zero-byte write ends the send, and the rest of the bytes stay unsent.
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

std::vector<uint8_t> PseudoTerminal::take() {
    std::vector<uint8_t> out;
    std::array<uint8_t, 512> chunk{};
    ssize_t n = 0;
    // Keeps reading 512-byte chunks until read returns 0 or -1; on this non-blocking master, -1
    // also comes back when nothing is waiting.
    while ((n = ::read(master_, chunk.data(), chunk.size())) > 0)
        out.insert(out.end(), chunk.begin(), chunk.begin() + n);
    return out;
}

bool PseudoTerminal::drained() const {
    pollfd fd{observer_, POLLIN, 0};
    // A zero timeout makes this a check that does not wait. A result of 0 means nothing is waiting
    // on the slave side.
    return ::poll(&fd, 1, 0) == 0;
}

void PseudoTerminal::hangUp() {
    if (master_ >= 0)
        ::close(master_);
    // Setting -1 makes a second call, such as the one from the destructor, do nothing.
    master_ = -1;
}

} // namespace orvik::test
