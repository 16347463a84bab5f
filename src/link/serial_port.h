#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace orvik {

struct PortError {
    enum class Kind { None, NotFound, Permission, Busy, Other };
    Kind kind = Kind::None;
    std::string text;
};

// One serial port at 9600 baud, 8 data bits, no parity, one stop bit, no handshaking,
// raw bytes. The port tells its owner once at least `threshold` bytes wait in its buffer.
class SerialPort {
  public:
    virtual ~SerialPort() = default;
    virtual bool open(const std::string& name) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Empties what waits to go out and what came in.
    virtual void flush() = 0;
    virtual void write(std::span<const uint8_t> bytes) = 0;
    virtual void setThreshold(int bytes) = 0;
    virtual std::vector<uint8_t> readAll() = 0;
    virtual PortError lastError() const = 0;

    std::function<void()> onThresholdReached;
};

// A one-shot timer: the program's runs on the event loop, the tests' on a hand-moved clock.
class ReplyTimer {
  public:
    virtual ~ReplyTimer() = default;
    virtual void start(int milliseconds) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    std::function<void()> onExpired;
};

} // namespace orvik
