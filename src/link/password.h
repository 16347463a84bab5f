#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace orvik {

// The password a radio keeps in bytes 492..495, as it comes back in the reply to a read
// of block 480: up to four characters, ended early by 0xFF or 0x00, trailing spaces dropped.
std::string RadioPassword(std::span<const uint8_t> frame);

// An empty radio password lets anyone in; otherwise only the exact text does.
bool PasswordMatches(std::span<const uint8_t> frame, const std::string& entered);

} // namespace orvik
