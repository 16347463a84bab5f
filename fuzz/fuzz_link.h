#pragma once

// The link's seams for the transfer target and its seed maker: a port whose replies are
// handed in, and a timer that expires when told.
#include "link/serial_port.h"

#include <utility>
#include <vector>

namespace orvik::fuzz {

class FuzzPort : public SerialPort {
  public:
    std::vector<std::vector<uint8_t>> sent;
    std::vector<uint8_t> buffer;
    int threshold = 1;

    bool open(const std::string&) override { return open_ = true; }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    void flush() override { buffer.clear(); }
    void write(std::span<const uint8_t> bytes) override {
        sent.emplace_back(bytes.begin(), bytes.end());
    }
    void setThreshold(int bytes) override { threshold = bytes; }
    std::vector<uint8_t> readAll() override { return std::exchange(buffer, {}); }
    PortError lastError() const override { return {}; }

    void arrive(std::span<const uint8_t> bytes) {
        if (!open_)
            return;
        buffer.insert(buffer.end(), bytes.begin(), bytes.end());
        if (static_cast<int>(buffer.size()) >= threshold && onThresholdReached)
            onThresholdReached();
    }

  private:
    bool open_ = false;
};

class FuzzTimer : public ReplyTimer {
  public:
    void start(int) override { active_ = true; }
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }
    void expire() {
        if (!active_)
            return;
        active_ = false;
        if (onExpired)
            onExpired();
    }

  private:
    bool active_ = false;
};

// A reply as the transfer target's input: pieces of up to 23 bytes, each led by its length
// plus 24.
inline void AppendReply(std::vector<uint8_t>& input, std::span<const uint8_t> reply) {
    while (!reply.empty()) {
        const auto n = std::min<std::size_t>(reply.size(), 23);
        input.push_back(static_cast<uint8_t>(24 + n));
        input.insert(input.end(), reply.begin(), reply.begin() + static_cast<long>(n));
        reply = reply.subspan(n);
    }
}

} // namespace orvik::fuzz
