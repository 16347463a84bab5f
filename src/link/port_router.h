#pragma once

#include "link/serial_port.h"

namespace orvik {

// One port for the engine that is either the real serial port or, when its name is chosen,
// the virtual radio's: the port list offers both, and the engine never knows which it has.
class PortRouter : public SerialPort {
  public:
    PortRouter(SerialPort& real, SerialPort* virtualPort, std::string virtualName);

    bool open(const std::string& name) override;
    void close() override { active_->close(); }
    bool isOpen() const override { return active_->isOpen(); }
    void flush() override { active_->flush(); }
    void write(std::span<const uint8_t> bytes) override { active_->write(bytes); }
    void setThreshold(int bytes) override { active_->setThreshold(bytes); }
    std::vector<uint8_t> readAll() override { return active_->readAll(); }
    PortError lastError() const override { return active_->lastError(); }

  private:
    SerialPort& real_;
    SerialPort* virtual_;
    std::string virtualName_;
    SerialPort* active_;
};

} // namespace orvik
