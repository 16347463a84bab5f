#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orvik::radiosim {

// What the radio tells about itself in answer to Identify.
struct RadioIdentity {
    std::string model = "RM40A";  // at most 5 characters
    uint8_t band = 2;             // 0 136-174 MHz, 1 200-260 MHz, 2 400-480 MHz
    std::string version = "V300"; // at most 4 characters
    bool killed = false;
    bool stunned = false;
};

inline constexpr std::size_t kIdentityLength = 14;

// A shorter model or version text is padded with blanks, which the host trims; a longer one
// is cut to its field.
std::array<uint8_t, kIdentityLength> IdentityReply(const RadioIdentity& identity);

} // namespace orvik::radiosim
