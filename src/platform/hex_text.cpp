/*
 * Formats the value with snprintf's "%0*X", padding with zeros to the requested width.
 */
#include "platform/hex_text.h"

#include <cstdio>

namespace orvik {

std::string HexText(uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, static_cast<unsigned>(value));
    return text;
}

} // namespace orvik
