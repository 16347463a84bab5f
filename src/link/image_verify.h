#pragma once

#include "link/radio_image.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orvik {

struct LinkScope;

// The bytes a write sends that the radio must then hold as sent: the write ranges of the
// image map, less the identity the write echoes back to the radio and the reset setting
// the radio keeps for itself.
bool WrittenAndKept(std::size_t address);

// Where an address of the image belongs, in the words of the windows: "channel 3",
// "key PF1", "message line 2", "autodial memory 5".
std::string ImageAreaName(std::size_t address);

struct ImageMismatch {
    std::size_t address;
    uint8_t sent;
    uint8_t held;
};

std::vector<ImageMismatch> CompareWrittenImage(const RadioImage& sent, const RadioImage& held);

// Both empty when the radio holds what was sent. Otherwise one line per differing address
// ("address 52 (channel 3): sent 0x12, radio holds 0x13") and the differing fields as both
// images decode: "channel 3 RX 435.12500 -> 435.13500" (sent -> held).
struct VerifyFindings {
    std::vector<std::string> addresses;
    std::vector<std::string> fields;
    bool matches() const { return addresses.empty(); }
};

VerifyFindings VerifyReport(const LinkScope& ctx, const RadioImage& sent, const RadioImage& held);

} // namespace orvik
