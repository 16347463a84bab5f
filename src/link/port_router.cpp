/*
 * Sends every call to whichever port `open` chose by name; both ports' threshold callbacks lead to
 * the router's own.
 */
#include "link/port_router.h"

namespace orvik {

PortRouter::PortRouter(SerialPort& real, SerialPort* virtualPort, std::string virtualName)
    : real_(real), virtual_(virtualPort), virtualName_(std::move(virtualName)), active_(&real) {
    auto forward = [this] {
        if (onThresholdReached)
            onThresholdReached();
    };
    real_.onThresholdReached = forward;
    if (virtual_)
        virtual_->onThresholdReached = forward;
}

bool PortRouter::open(const std::string& name) {
    if (active_->isOpen())
        active_->close();
    // Any other name, or no virtual port, selects the real port.
    active_ = virtual_ && name == virtualName_ ? virtual_ : &real_;
    return active_->open(name);
}

} // namespace orvik
