#pragma once

#include "codeplug/radio_info.h"

#include <cstdint>
#include <span>
#include <string>

namespace orvik {

// One trace line: milliseconds since the start, direction, the bytes in hex.
std::string TraceLine(long long milliseconds, bool outgoing, std::span<const uint8_t> bytes);
// A step of the transfer that no frame shows, in the same column as the frames.
std::string TraceNote(long long milliseconds, const std::string& text);

// The radio information record, one "Caption: value" line per field.
std::string RadioInfoText(const RadioInfo& info);

} // namespace orvik
