/*
 * Moves values between byte areas of a codeplug image and text: digit strings take one digit value
 * per byte, text one character per byte. Writes pad the unused tail with 0xFF; reads stop at that
 * padding.
 */
#include "link/image_fields.h"

#include <algorithm>

namespace orvik {

uint8_t ClampedByte(int value, int low, int high) {
    return static_cast<uint8_t>(std::clamp(value, low, high));
}

// Stops at the first character HexDigitValue rejects; "12" in a 4-byte area gives 01 02 FF FF, and
// digits beyond the area are dropped.
void PutDigitString(std::span<uint8_t> area, std::string_view digits) {
    std::size_t n = 0;
    for (; n < area.size() && n < digits.size(); ++n) {
        const int v = HexDigitValue(digits[n]);
        if (v < 0)
            break;
        area[n] = static_cast<uint8_t>(v);
    }
    std::fill(area.begin() + static_cast<std::ptrdiff_t>(n), area.end(), uint8_t{0xFF});
}

std::string DigitStringIn(std::span<const uint8_t> area) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string s;
    for (const uint8_t b : area) {
        // Any byte above 15, the 0xFF padding included, ends the string.
        if (b > 15)
            break;
        s += kDigits[b];
    }
    return s;
}

void PutText(std::span<uint8_t> area, std::string_view text) {
    const std::size_t n = std::min(area.size(), text.size());
    // Text longer than the area is cut to fit; characters go in as raw bytes.
    std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), area.begin(),
                   [](char c) { return static_cast<uint8_t>(c); });
    std::fill(area.begin() + static_cast<std::ptrdiff_t>(n), area.end(), uint8_t{0xFF});
}

std::string TextIn(std::span<const uint8_t> area, bool zeroEnds) {
    std::string s;
    for (const uint8_t b : area) {
        // 0xFF always ends the text; 0 ends it only when zeroEnds is set.
        if (b == 0xFF || (zeroEnds && b == 0))
            break;
        s += static_cast<char>(b);
    }
    return s;
}

} // namespace orvik
