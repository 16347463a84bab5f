#pragma once

#include "codeplug/number_text.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The few shapes a value takes in the radio image, both ways.
namespace orvik {

// `value` forced into [low, high], a range inside 0..255.
uint8_t ClampedByte(int value, int low = 0, int high = 255);

// One byte per hexadecimal digit, 0xFF after the last. The digits end at the first
// character that is not one, so a stray character never reaches the radio.
void PutDigitString(std::span<uint8_t> area, std::string_view digits);
// Upper-case digits up to the first byte above 15.
std::string DigitStringIn(std::span<const uint8_t> area);

// One character code per byte, 0xFF after the text.
void PutText(std::span<uint8_t> area, std::string_view text);
// The bytes before the first 0xFF, or also before the first 0 when `zeroEnds`.
std::string TextIn(std::span<const uint8_t> area, bool zeroEnds);

} // namespace orvik
