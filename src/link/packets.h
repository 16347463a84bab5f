#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The byte-level conversation with the radio: what we send and how a reply is recognised.
// No command or reply carries a checksum; a reply is known by its length, first byte and,
// for data blocks, its echoed address and count.
namespace orvik::packets {

using Bytes = std::vector<uint8_t>;

inline constexpr uint8_t kAck = 0x06;
inline constexpr uint8_t kIdentify = 0x02;
inline constexpr uint8_t kRead = 'R';
inline constexpr uint8_t kWrite = 'W';
inline constexpr uint8_t kPhaseMark = 0x85;
inline constexpr uint8_t kLeave = 'E';
inline constexpr uint8_t kIdentityMark = 'P';
inline constexpr int kIdentityLength = 14;
inline constexpr int kBlockLength = 16;
inline constexpr int kReplyTimeoutMs = 1500;

Bytes Handshake();
Bytes Identify();
Bytes Acknowledge();
Bytes ReadBlock(int address, int count = kBlockLength);
Bytes WriteBlock(int address, std::span<const uint8_t> data);
Bytes PhaseMark(int n);
Bytes Leave();

struct RadioIdentity {
    std::string model;   // 5 characters as sent
    int band = 0;
    std::string version; // 4 characters
    bool killed = false;
    bool stunned = false;
};

bool IsAcknowledge(std::span<const uint8_t> frame);
bool IsIdentity(std::span<const uint8_t> frame);
RadioIdentity ParseIdentity(std::span<const uint8_t> frame);

// 'W', address, count and exactly count data bytes. `minimum` is the shortest frame taken.
bool IsDataBlock(std::span<const uint8_t> frame, int address, int minimum = 5);
int BlockAddressOf(std::span<const uint8_t> frame);

} // namespace orvik::packets
