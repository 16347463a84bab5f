#pragma once

#include "link/serial_port.h"

#include <QSerialPort>

namespace orvik {

// A real cable or a pseudo-terminal. The adapter keeps its own receive buffer so that the
// threshold counts every byte since the last read, however the bytes were split on the way.
class QtSerialPort : public SerialPort {
  public:
    QtSerialPort();

    // A bare name ("ttyUSB0", "COM3") or a full path ("/dev/pts/5").
    bool open(const std::string& name) override;
    void close() override;
    bool isOpen() const override;
    void flush() override;
    void write(std::span<const uint8_t> bytes) override;
    void setThreshold(int bytes) override;
    std::vector<uint8_t> readAll() override;
    PortError lastError() const override;

  private:
    void takePending();
    void receive();
    void lost(QSerialPort::SerialPortError error);

    std::vector<uint8_t> received_;
    int threshold_ = 1;
    PortError error_;
    std::string name_;
    unsigned session_ = 0; // tells a hang-up of an earlier opening from the current one
    // Last, so that it goes first: closing on destruction may still signal the handlers.
    QSerialPort port_;
};

} // namespace orvik
