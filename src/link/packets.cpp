/*
 * Builds each command frame the program sends and recognises the replies. Block addresses travel
 * as two bytes with the high byte first, followed by a one-byte count.
 */
#include "link/packets.h"

#include <algorithm>

namespace orvik::packets {

Bytes Handshake() { return {'P', 'R', 'O', 'G', 'R', 'A', 'M'}; }
Bytes Identify() { return {kIdentify}; }
Bytes Acknowledge() { return {kAck}; }
Bytes Leave() { return {kLeave}; }

// ReadBlock(480) gives 'R', 0x01, 0xE0, 16, because 480 is 0x01E0. Only the low byte of `count` is
// sent.
Bytes ReadBlock(int address, int count) {
    return {kRead, static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address),
            static_cast<uint8_t>(count)};
}

// The same four-byte header as a read, followed by the data. The count byte holds the data's size,
// so a block must stay within 255 bytes to fit it.
Bytes WriteBlock(int address, std::span<const uint8_t> data) {
    Bytes b(4 + data.size());
    b[0] = kWrite;
    b[1] = static_cast<uint8_t>(address >> 8);
    b[2] = static_cast<uint8_t>(address);
    b[3] = static_cast<uint8_t>(data.size());
    std::copy(data.begin(), data.end(), b.begin() + 4);
    return b;
}

Bytes PhaseMark(int n) { return {kPhaseMark, static_cast<uint8_t>(n), kAck}; }

bool IsAcknowledge(std::span<const uint8_t> frame) {
    return frame.size() == 1 && frame[0] == kAck;
}

bool IsIdentity(std::span<const uint8_t> frame) {
    return frame.size() == kIdentityLength && frame[0] == kIdentityMark;
}

RadioIdentity ParseIdentity(std::span<const uint8_t> frame) {
    RadioIdentity id;
    id.model.assign(frame.begin() + 1, frame.begin() + 6);
    id.band = frame[6];
    id.version.assign(frame.begin() + 8, frame.begin() + 12);
    id.killed = (frame[12] & 0x80) != 0;
    id.stunned = (frame[12] & 0x40) != 0;
    return id;
}

// Returns -1 for a frame too short to carry an address.
int BlockAddressOf(std::span<const uint8_t> frame) {
    return frame.size() >= 3 ? (frame[1] << 8) | frame[2] : -1;
}

// Every condition must hold: a 16-byte block needs a 20-byte frame that starts with 'W' and echoes
// the requested address.
bool IsDataBlock(std::span<const uint8_t> frame, int address, int minimum) {
    return static_cast<int>(frame.size()) >= minimum && frame.size() >= 4 &&
           frame[0] == kWrite && BlockAddressOf(frame) == address &&
           frame.size() == static_cast<std::size_t>(frame[3]) + 4;
}

} // namespace orvik::packets
