#pragma once

#include "text/text_table.h"

#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

namespace orvik {

// SIGINT, SIGTERM and SIGHUP while a transfer command runs. The handler only notes the signal
// and writes its number to a pipe; the event loop reads the pipe and calls `stop` in ordinary
// code, where the transfer can be cancelled safely (the radio told to leave program mode, the
// user told what it holds). A second signal while stopping is only noted again: a transfer is
// never cut off in mid-block. The default handlers return when this goes.
class StopSignals {
  public:
    explicit StopSignals(std::function<void(int signal)> stop);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The first signal that came, or 0; set as soon as the handler ran.
    int received() const;
    // 128 + the signal after one came (the shell's convention), else `status`.
    int exitStatus(int status) const;

  private:
    std::function<void(int)> stop_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

// "Stopped by SIGINT." in the current language.
std::string StoppedBySignalText(const LanguageState& lang, int signal);

} // namespace orvik
