/*
 * Byte strings for talking to the simulated radio: the one-byte acknowledge, identify and leave
 * commands, the handshake, the identity a default radio reports, and builders for block read and
 * write commands.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace orvik::radiosim::test {

using Bytes = std::vector<uint8_t>;

inline Bytes bytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

inline Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

inline const Bytes kAck{0x06};
inline const Bytes kIdentify{0x02};
inline const Bytes kLeave{'E'};
inline const Bytes kProgram = bytesOf("PROGRAM");
// What a radio built with the default identity answers to Identify.
inline const Bytes kIdentity{'P', 'R', 'M', '4', '0', 'A', 2, 0, 'V', '3', '0', '0', 0, 0};

// 'R', the address high byte, then the low byte, then a length of 16. For example,
// readCommand(480) is R 0x01 0xE0 16.
inline Bytes readCommand(uint16_t address) {
    return {'R', static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address), 16};
}

// Same header as a read, but the length byte is the data size and the data follows it.
inline Bytes writeCommand(uint16_t address, std::span<const uint8_t> data) {
    Bytes command(4 + data.size());
    command[0] = 'W';
    command[1] = static_cast<uint8_t>(address >> 8);
    command[2] = static_cast<uint8_t>(address);
    command[3] = static_cast<uint8_t>(data.size());
    std::copy(data.begin(), data.end(), command.begin() + 4);
    return command;
}

} // namespace orvik::radiosim::test
