#pragma once

#include "codeplug/model_state.h"

#include <functional>
#include <string>
#include <string_view>

// Frequencies are stored as eight decimal digits in units of 10 Hz (43512500) and shown
// as MHz with three integer digits and five decimals (435.12500). Every entry is
// clamped into the current band, BandLow and BandHigh both allowed.
namespace orvik {

struct AppContext;

// The display text of a stored frequency; empty for none ("" or "FFFFFFFF"). A stored
// text that is no number says "Not IsNumeric" and shows BandLow.
std::string FreqStoredToText(AppContext& ctx, std::string_view stored);

// The eight stored digits of a display text, or an empty text for an empty one.
std::string FreqTextToStored(const ModelState& model, std::string_view text);

double ClampFreq(const ModelState& model, double mhz);
std::string ClampFreqText(const ModelState& model, std::string_view text);

// Clamps, saying "Frequency is out of range." when it had to and `warn` is set, unless
// a whole document is being replaced (QuietRangeCheck).
double ClampFreqWarn(AppContext& ctx, double mhz, bool warn);
// BandLow, for an entry that is no number, with the same warning.
double OutOfRangeDefault(AppContext& ctx, bool warn);
// A frequency entry made fit to store: clamped into the band, or BandLow when it is no
// number, as "000.00000".
std::string CheckFreqValue(AppContext& ctx, std::string_view value, bool warn);

// Brings every channel's TX frequency of the working copy back into the band, then
// lets the open channel windows show the result.
void ReclampTxFrequencies(AppContext& ctx, const std::function<void()>& refreshChannelWindows = {});

} // namespace orvik
