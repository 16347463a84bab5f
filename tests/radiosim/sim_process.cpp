/*
 * Starts orvik-radiosim from the build directory with its standard output on a pipe, reads that
 * output by line or to its end, and collects the exit status. SerialLine opens the pseudo-terminal
 * device the program names and exchanges raw bytes over it. Every wait is bounded by kGuardMs.
 * Output read past the first line stays in pending_ for restOfOutput.
 */
#include "radiosim/sim_process.h"

#include "support/process_run.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace orvik::radiosim::test {

namespace {

// Readable, or ended; false when the guard ran out first.
bool waitReadable(int fd) {
    pollfd pfd{fd, POLLIN, 0};
    int ready;
    // The poll is retried when a signal interrupts it. A timeout returns false.
    do
        ready = ::poll(&pfd, 1, kGuardMs);
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

} // namespace

SimProcess::SimProcess(const std::vector<std::string>& args) {
    int pipeFds[2];
    // If the pipe cannot be made, pid_ and out_ stay -1 and exitStatus returns nothing.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return;
    // Its complaints are expected here; the exit status tells what the tests need.
    pid_ = orvik::test::SpawnProgram(ORVIK_BIN_DIR "/orvik-radiosim", args, pipeFds[1], -1);
    ::close(pipeFds[1]);
    out_ = pipeFds[0];
}

SimProcess::~SimProcess() {
    // A program still running is killed and reaped. exitStatus sets pid_ to -1, so a program that
    // has already ended is left alone.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0)
        ::close(out_);
}

std::optional<std::string> SimProcess::firstLine() {
    for (;;) {
        // Bytes after the first newline stay in pending_ for restOfOutput.
        if (const auto end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        char buffer[256];
        if (!waitReadable(out_))
            return std::nullopt;
        const ssize_t got = ::read(out_, buffer, sizeof buffer);
        if (got <= 0)
            return std::nullopt;
        pending_.append(buffer, static_cast<std::size_t>(got));
    }
}

bool SimProcess::readToEnd() {
    char buffer[256];
    while (waitReadable(out_)) {
        const ssize_t got = ::read(out_, buffer, sizeof buffer);
        // End of file means the output is complete, while a read error returns false.
        if (got <= 0)
            return got == 0;
        pending_.append(buffer, static_cast<std::size_t>(got));
    }
    return false;
}

std::string SimProcess::restOfOutput() {
    readToEnd();
    return std::exchange(pending_, {});
}

void SimProcess::terminate() {
    if (pid_ > 0)
        ::kill(pid_, SIGTERM);
}

std::optional<int> SimProcess::exitStatus() {
    if (pid_ <= 0)
        return std::nullopt;
    // The pipe closes as the program ends, which bounds the wait below.
    if (!readToEnd())
        return std::nullopt;
    int status = 0;
    if (::waitpid(pid_, &status, 0) != pid_)
        return std::nullopt;
    // Clearing pid_ makes a second call return nothing and keeps the destructor from sending a
    // signal.
    pid_ = -1;
    // A program ended by a signal gives no status.
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

SerialLine::SerialLine(const std::string& device) {
    // O_NOCTTY keeps the device from becoming the test's controlling terminal.
    fd_ = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0)
        return;
    termios tio{};
    ::tcgetattr(fd_, &tio);
    ::cfmakeraw(&tio);
    ::cfsetspeed(&tio, B9600);
    ::tcsetattr(fd_, TCSANOW, &tio);
}

SerialLine::~SerialLine() {
    if (fd_ >= 0)
        ::close(fd_);
}

Bytes SerialLine::exchange(const Bytes& command, std::size_t length) {
    // A short write returns an empty reply.
    if (::write(fd_, command.data(), command.size()) != static_cast<ssize_t>(command.size()))
        return {};
    Bytes reply;
    // Reads until there are at least `length` bytes or the guard runs out. One read may bring more
    // than asked, and a length of 0 returns right after the write.
    while (reply.size() < length && waitReadable(fd_)) {
        uint8_t buffer[64];
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got <= 0)
            break;
        reply.insert(reply.end(), buffer, buffer + got);
    }
    return reply;
}

bool SerialLine::hungUp() {
    pollfd pfd{fd_, POLLIN, 0};
    if (::poll(&pfd, 1, kGuardMs) <= 0)
        return false;
    uint8_t byte;
    // The line counts as hung up when the poll reports a hang-up or when a read finds the end.
    return (pfd.revents & POLLHUP) != 0 || ::read(fd_, &byte, 1) <= 0;
}

} // namespace orvik::radiosim::test
