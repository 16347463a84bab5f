#pragma once

#include "codeplug/model_state.h"

#include <string>
#include <string_view>

// Frequencies are stored as eight decimal digits in units of 10 Hz (43512500) and shown
// as MHz with three integer digits and five decimals (435.12500). Every entry is
// clamped into the current band, BandLow and BandHigh both allowed.
namespace orvik {

// A stored frequency as shown. A stored text that is no number shows BandLow and says so,
// so that the caller can tell the user.
struct StoredFreq {
    std::string text; // empty for none ("" or "FFFFFFFF")
    bool notNumeric = false;
};
StoredFreq FreqStoredText(const ModelState& model, std::string_view stored);

// The eight stored digits of a display text, or an empty text for an empty one.
std::string FreqTextToStored(const ModelState& model, std::string_view text);

double ClampFreq(const ModelState& model, double mhz);
std::string ClampFreqText(const ModelState& model, std::string_view text);

// A frequency entry made fit to store, as "000.00000": clamped into the band, or BandLow
// when it is no number. `clamped` tells the caller that a range warning is due.
struct CheckedFreq {
    std::string text;
    bool clamped = false;
};
CheckedFreq CheckFreq(const ModelState& model, std::string_view value);

} // namespace orvik
