#pragma once

#include <chrono>
#include <cstddef>

namespace orvik::radiosim {

inline constexpr int kWireBaud = 9600;

// 8N1 framing: a start bit, eight data bits and a stop bit for every byte.
constexpr std::chrono::nanoseconds WireTime(std::size_t bytes, int baud = kWireBaud) {
    return std::chrono::nanoseconds(static_cast<long long>(bytes) * 10 * 1'000'000'000LL / baud);
}

} // namespace orvik::radiosim
