#pragma once

#include "radiosim/virtual_radio.h"

#include <chrono>
#include <optional>
#include <vector>

namespace orvik::radiosim {

// Radios that take turns on one cable, as on a technician's bench: one is plugged in; once
// the host has programmed it and then only checks whether it is still there (a handshake
// and a leave, without asking who it is), the technician unplugs it. The cable stays
// silent for `gap`, then the next radio answers. A radio that hangs up is unplugged at once.
// After the last radio the cable stays silent.
class VirtualFleet : public CableEnd {
  public:
    using Time = std::chrono::milliseconds;

    VirtualFleet(std::vector<VirtualRadio> radios, Time gap);

    // The clock the gap is measured on; set before each receive.
    void setTime(Time now) { now_ = now; }
    std::vector<uint8_t> receive(std::span<const uint8_t> bytes) override;

    std::size_t size() const { return radios_.size(); }
    VirtualRadio& radio(std::size_t i) { return radios_[i]; }
    const VirtualRadio& radio(std::size_t i) const { return radios_[i]; }
    // The radio on the cable, counted from 0; nothing between two radios and after the last.
    std::optional<std::size_t> plugged() const;
    // How many radios have been unplugged so far.
    std::size_t done() const { return plugged_ ? at_ : at_ + 1; }

  private:
    void follow(std::size_t commandsBefore);
    void unplug();

    std::vector<VirtualRadio> radios_;
    Time gap_;
    Time now_{0};
    std::size_t at_ = 0;
    bool plugged_ = true;
    Time unpluggedAt_{0};
    bool identified_ = false;        // the host has asked this radio who it is
    bool sessionIdentified_ = false; // ... since its last handshake
};

} // namespace orvik::radiosim
