#pragma once

#include <cstdint>
#include <string>

namespace orvik {

// `value` in upper-case hexadecimal, with leading zeros up to `digits` digits; a negative
// number passed in shows its 32-bit two's complement, as "%X" would.
std::string HexText(uint32_t value, int digits = 1);

} // namespace orvik
