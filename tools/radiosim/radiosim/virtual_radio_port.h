#pragma once

#include "link/serial_port.h"
#include "radiosim/virtual_radio.h"

#include <deque>
#include <vector>

namespace orvik::radiosim {

// A serial port with the virtual radio on the other end of the cable, in the same
// process. Replies wait until deliver(), so the caller decides when the "wire" carries
// them: at once in the program, step by step in tests.
class VirtualRadioPort : public SerialPort {
  public:
    explicit VirtualRadioPort(CableEnd& radio) : radio_(radio) {}

    bool open(const std::string& name) override;
    void close() override;
    bool isOpen() const override { return open_; }
    void flush() override;
    void write(std::span<const uint8_t> bytes) override;
    void setThreshold(int bytes) override;
    std::vector<uint8_t> readAll() override;
    PortError lastError() const override { return error_; }

    // Moves up to `maxBytes` of the radio's pending reply onto the wire (all by default)
    // and tells the owner once the threshold is reached.
    void deliver(std::size_t maxBytes = SIZE_MAX);
    std::size_t pending() const { return pending_.size(); }

    // What open() does next time: succeed, or fail with this error.
    PortError refuseOpen;

  private:
    void notify();

    CableEnd& radio_;
    bool open_ = false;
    int threshold_ = 1;
    std::deque<uint8_t> pending_;
    std::vector<uint8_t> received_;
    PortError error_;
};

} // namespace orvik::radiosim
