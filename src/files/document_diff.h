#pragma once

#include "codeplug/codeplug.h"

#include <string>
#include <vector>

namespace orvik {

struct DiffScope;

// One side of a comparison: a record and the settings that travel beside it.
struct DiffSide {
    const CodePlug& plug;
    const CompanionSettings& companion;
};

// What differs from `a` to `b`, one line per field in the words the windows use:
// "channel 3 RX 435.12500 -> 435.62500", "PF1 "Squelch Off" -> None". Channels pair up by
// channel number. A stored value no list shows appears as its number. Empty when equal.
std::vector<std::string> DocumentDiff(const DiffScope& ctx, DiffSide a, DiffSide b);

// What each of those lines is about, without the values: "channel 3 RX", "PF1".
std::vector<std::string> ChangedFields(const DiffScope& ctx, DiffSide a, DiffSide b);

} // namespace orvik
