/*
 * Connects the SerialPort interface to a CableEnd in the same process. write() hands the host's
 * bytes straight to the radio and queues its reply. deliver() moves queued bytes to where
 * readAll() finds them and notifies the owner.
 */
#include "radiosim/virtual_radio_port.h"

namespace orvik::radiosim {

bool VirtualRadioPort::open(const std::string&) {
    // refuseOpen is not cleared here, so every open fails until it is set back to a None error.
    error_ = refuseOpen;
    if (error_.kind != PortError::Kind::None)
        return false;
    open_ = true;
    threshold_ = 1;
    return true;
}

void VirtualRadioPort::close() {
    open_ = false;
    pending_.clear();
    received_.clear();
}

void VirtualRadioPort::flush() {
    received_.clear();
    pending_.clear();
}

void VirtualRadioPort::write(std::span<const uint8_t> bytes) {
    // Bytes written while the port is closed never reach the radio.
    if (!open_)
        return;
    const auto reply = radio_.receive(bytes);
    pending_.insert(pending_.end(), reply.begin(), reply.end());
}

void VirtualRadioPort::setThreshold(int bytes) {
    threshold_ = bytes < 1 ? 1 : bytes;
}

std::vector<uint8_t> VirtualRadioPort::readAll() {
    std::vector<uint8_t> out;
    out.swap(received_);
    return out;
}

void VirtualRadioPort::deliver(std::size_t maxBytes) {
    if (!open_ || pending_.empty())
        return;
    for (std::size_t n = 0; n < maxBytes && !pending_.empty(); ++n) {
        received_.push_back(pending_.front());
        pending_.pop_front();
    }
    notify();
}

void VirtualRadioPort::notify() {
    // Fires on every delivery while the unread bytes reach the threshold: with a threshold of 4,
    // single-byte deliveries notify from the fourth byte on.
    if (static_cast<int>(received_.size()) >= threshold_ && onThresholdReached)
        onThresholdReached();
}

} // namespace orvik::radiosim
