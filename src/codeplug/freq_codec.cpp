#include "codeplug/freq_codec.h"

#include "app/app_context.h"
#include "codeplug/number_text.h"

#include <algorithm>

namespace orvik {
namespace {

constexpr std::string_view kNoFrequency = "FFFFFFFF";

std::string displayText(double mhz) {
    return FormatFixed(mhz, 3, 5);
}

void warnOutOfRange(AppContext& ctx, bool warn) {
    if (warn && ctx.model.QuietRangeCheck == 0)
        ctx.say(ctx.texts.msg.FrequencyOutOfRange, Icon::Warning, Buttons::Ok);
}

} // namespace

std::string FreqStoredToText(AppContext& ctx, std::string_view stored) {
    if (stored.empty() || stored == kNoFrequency)
        return {};
    std::string withPoint(stored.substr(0, 3));
    withPoint += '.';
    withPoint += stored.substr(std::min<std::size_t>(3, stored.size()));
    // A text that only reads as a number without the point ("1e5", "12.34") is as
    // broken as one that never did.
    const auto mhz = ParseNumber(stored) ? ParseNumber(withPoint) : std::nullopt;
    if (!mhz) {
        ctx.services.prompter.message("Not IsNumeric", Icon::None, Buttons::Ok);
        return PlainNumber(ctx.model.BandLow);
    }
    return displayText(*mhz);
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

double ClampFreqWarn(AppContext& ctx, double mhz, bool warn) {
    const double clamped = ClampFreq(ctx.model, mhz);
    if (clamped != mhz)
        warnOutOfRange(ctx, warn);
    return clamped;
}

double OutOfRangeDefault(AppContext& ctx, bool warn) {
    warnOutOfRange(ctx, warn);
    return ctx.model.BandLow;
}

std::string CheckFreqValue(AppContext& ctx, std::string_view value, bool warn) {
    const auto mhz = ParseNumber(value);
    return displayText(mhz ? ClampFreqWarn(ctx, *mhz, warn) : OutOfRangeDefault(ctx, warn));
}

void ReclampTxFrequencies(AppContext& ctx, const std::function<void()>& refreshChannelWindows) {
    CodePlug& plug = ctx.doc.working;
    const int used = std::clamp<int>(plug.ChannelCount, 0, kMaxChannels);
    for (int i = 0; i < used; ++i) {
        auto& tx = plug.Channels[static_cast<std::size_t>(i)].TxFrequency;
        const std::string shown = FreqStoredToText(ctx, tx.value());
        if (ParseNumber(shown))
            tx.set(FreqTextToStored(ctx.model, ClampFreqText(ctx.model, shown)));
    }
    if (refreshChannelWindows)
        refreshChannelWindows();
}

} // namespace orvik
