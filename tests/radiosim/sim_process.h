#pragma once

#include "radiosim/radio_bytes.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace orvik::radiosim::test {

// Waits here only guard against a hung test; none of them measures anything.
inline constexpr int kGuardMs = 10000;

// orvik-radiosim from the build, its standard output on a pipe.
class SimProcess {
  public:
    explicit SimProcess(const std::vector<std::string>& args);
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // The line it printed first, without the newline; nothing if it ended first.
    std::optional<std::string> firstLine();
    // Everything else it prints, until it ends.
    std::string restOfOutput();
    void terminate();
    // The exit status once the program has ended, nothing if it did not end in time.
    std::optional<int> exitStatus();

  private:
    // True when the output ended, false when the guard ran out.
    bool readToEnd();

    pid_t pid_ = -1;
    int out_ = -1;
    std::string pending_;
};

// The client's end of the pseudo-terminal, raw, as a serial port would be.
class SerialLine {
  public:
    explicit SerialLine(const std::string& device);
    ~SerialLine();
    SerialLine(const SerialLine&) = delete;
    SerialLine& operator=(const SerialLine&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Sends the command and collects the reply until it has `length` bytes.
    Bytes exchange(const Bytes& command, std::size_t length);
    // True when the line reports the radio's end gone.
    bool hungUp();

  private:
    int fd_ = -1;
};

} // namespace orvik::radiosim::test
