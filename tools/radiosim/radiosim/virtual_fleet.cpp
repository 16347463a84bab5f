/*
 * Passes the host's bytes to one radio at a time and moves to the next after an unplug. After each
 * receive, follow() looks only at the commands that call added. It unplugs on a Leave that comes
 * after an earlier Identify but with no Identify since the latest Handshake, or when the radio
 * hangs up. The next radio answers only once setTime has moved the clock at least gap past that
 * unplug.
 */
#include "radiosim/virtual_fleet.h"

namespace orvik::radiosim {

VirtualFleet::VirtualFleet(std::vector<VirtualRadio> radios, Time gap)
    : radios_(std::move(radios)), gap_(gap) {
    plugged_ = !radios_.empty();
}

std::optional<std::size_t> VirtualFleet::plugged() const {
    if (!plugged_)
        return std::nullopt;
    return at_;
}

std::vector<uint8_t> VirtualFleet::receive(std::span<const uint8_t> bytes) {
    if (!plugged_) {
        // Bytes that arrive while unplugged are dropped, not kept: with gap 2000 and an unplug at
        // 5000, a receive at 6999 is lost and one at 7000 reaches the next radio.
        if (at_ + 1 >= radios_.size() || now_ - unpluggedAt_ < gap_)
            return {}; // nobody on the cable
        ++at_;
        plugged_ = true;
        identified_ = sessionIdentified_ = false;
    }
    auto& radio = radios_[at_];
    const auto before = radio.log().commands.size();
    auto reply = radio.receive(bytes);
    follow(before);
    return reply;
}

// Watches the host's commands for the moment the technician pulls the radio.
void VirtualFleet::follow(std::size_t commandsBefore) {
    const auto& radio = radios_[at_];
    const auto& commands = radio.log().commands;
    for (std::size_t i = commandsBefore; i < commands.size(); ++i) {
        switch (commands[i].kind) {
        case CommandKind::Handshake:
            sessionIdentified_ = false;
            break;
        case CommandKind::Identify:
            sessionIdentified_ = identified_ = true;
            break;
        case CommandKind::Leave:
            if (identified_ && !sessionIdentified_)
                return unplug();
            break;
        default:
            break;
        }
    }
    if (radio.hungUp())
        unplug();
}

void VirtualFleet::unplug() {
    plugged_ = false;
    unpluggedAt_ = now_;
}

} // namespace orvik::radiosim
