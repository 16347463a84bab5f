/*
 * Turns the three stop signals into calls made from the event loop. The handler stores the first
 * signal and writes the signal's number as one byte into a non-blocking pipe. A QSocketNotifier on
 * the pipe's read end wakes the loop, which drains the pipe and calls `stop` once for each byte.
 * The constructor installs the handlers and the destructor restores the defaults. `received` and
 * `exitStatus` read the stored first signal.
 */
#include "cli/qt/stop_signals.h"

#include "text/fill_in.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace orvik {
namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Holds only the first signal; later signals still write their byte, so `stop` runs again for each
// one.
volatile std::sig_atomic_t firstSignal = 0;
int pipeEnds[2] = {-1, -1};

// Only what is safe in a handler: a flag and a write to a non-blocking pipe.
extern "C" void noteSignal(int signal) {
    const int saved = errno;
    if (firstSignal == 0)
        firstSignal = signal;
    // Signal numbers fit in one byte; the reader passes the byte to `stop` unchanged.
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const auto n = ::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

} // namespace

StopSignals::StopSignals(std::function<void(int)> stop) : stop_(std::move(stop)) {
    // If the pipe cannot be made, no notifier or handler is installed, and `received` stays 0.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        unsigned char byte = 0;
        // The read end is non-blocking, so the loop drains every pending byte and ends when `read`
        // returns -1 on an empty pipe.
        while (::read(pipeEnds[0], &byte, 1) == 1)
            if (stop_)
                stop_(byte);
    });
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a question waiting on the terminal returns, rather than the signal
    // waiting for its answer.
    action.sa_flags = 0;
    for (const int s : kStopSignals)
        ::sigaction(s, &action, nullptr);
}

// Defaults go back before the pipe is closed, so no handler can write to a closed end.
// `firstSignal` keeps its value.
StopSignals::~StopSignals() {
    for (const int s : kStopSignals)
        std::signal(s, SIG_DFL);
    notifier_.reset();
    for (int& end : pipeEnds) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

int StopSignals::received() const {
    return firstSignal;
}

int StopSignals::exitStatus(int status) const {
    // SIGINT (2) gives 130.
    return firstSignal != 0 ? 128 + firstSignal : status;
}

std::string StoppedBySignalText(const LanguageState& lang, int signal) {
    static const TextTable stopped = {"", "Stopped by %1.", "已因 %1 停止。"};
    const char* name = signal == SIGINT    ? "SIGINT"
                       : signal == SIGTERM ? "SIGTERM"
                       : signal == SIGHUP  ? "SIGHUP"
                                           : "?";
    return FillIn(Tr(lang, stopped), {name});
}

} // namespace orvik
