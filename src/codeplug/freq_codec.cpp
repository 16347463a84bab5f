#include "codeplug/freq_codec.h"

#include "codeplug/number_text.h"

#include <algorithm>

namespace orvik {
namespace {

constexpr std::string_view kNoFrequency = "FFFFFFFF";

std::string displayText(double mhz) {
    return FormatFixed(mhz, 3, 5);
}

} // namespace

StoredFreq FreqStoredText(const ModelState& model, std::string_view stored) {
    if (stored.empty() || stored == kNoFrequency)
        return {};
    std::string withPoint(stored.substr(0, 3));
    withPoint += '.';
    withPoint += stored.substr(std::min<std::size_t>(3, stored.size()));
    // A text that only reads as a number without the point ("1e5", "12.34") is as
    // broken as one that never did.
    const auto mhz = ParseNumber(stored) ? ParseNumber(withPoint) : std::nullopt;
    if (!mhz)
        return {PlainNumber(model.BandLow), true};
    return {displayText(*mhz), false};
}

std::string FreqTextToStored(const ModelState& model, std::string_view text) {
    if (text.empty())
        return {};
    // Formatting first makes every result eight digits: a short text such as "400"
    // would otherwise be stored as is, and the radio reads it as 4000 Hz.
    std::string digits = displayText(ParseNumber(text).value_or(model.BandLow));
    if (digits.size() != 9) // negative, or 1000 MHz and up: no eight digits hold it
        digits = displayText(model.BandLow);
    digits.erase(3, 1);
    return digits;
}

double ClampFreq(const ModelState& model, double mhz) {
    if (!(mhz >= model.BandLow)) // NaN included
        return model.BandLow;
    return mhz > model.BandHigh ? model.BandHigh : mhz;
}

std::string ClampFreqText(const ModelState& model, std::string_view text) {
    return displayText(ClampFreq(model, ParseNumber(text).value_or(model.BandLow)));
}

CheckedFreq CheckFreq(const ModelState& model, std::string_view value) {
    const auto mhz = ParseNumber(value);
    if (!mhz)
        return {displayText(model.BandLow), true};
    const double clamped = ClampFreq(model, *mhz);
    return {displayText(clamped), clamped != *mhz};
}

} // namespace orvik
