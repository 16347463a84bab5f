#include "stop_signals.h"

namespace orvik::radiosim {

namespace {

// Only interrupts the wait; the interrupted wait is the notice.
void wakeUp(int) {}

} // namespace

sigset_t HoldStopSignals() {
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    sigset_t waitMask;
    sigprocmask(SIG_BLOCK, &stop, &waitMask);
    sigdelset(&waitMask, SIGTERM);
    sigdelset(&waitMask, SIGINT);
    struct sigaction action {};
    action.sa_handler = wakeUp;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    return waitMask;
}

} // namespace orvik::radiosim
