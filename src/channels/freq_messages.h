#pragma once

#include "channels/channel_scope.h"

#include <string>
#include <string_view>

namespace orvik {

// The frequency codec as the channel editors use it, with its messages.

// The display text of a stored frequency; a stored text that is no number says
// "Not IsNumeric" and shows BandLow.
std::string FreqStoredToText(const ChannelWords& w, std::string_view stored);

// A frequency entry made fit to store, saying "Frequency is out of range." when it had to
// be clamped and `warn` is set, unless a whole document is being replaced (QuietRangeCheck).
std::string CheckFreqValue(const ChannelWords& w, std::string_view value, bool warn);

// Brings every channel's TX frequency of the working copy back into the band, then
// lets the open windows show the result.
void ReclampTxFrequencies(const ChannelScope& s);

} // namespace orvik
