/*
 * Wraps the frequency codec with the prompts the channel editors show. FreqStoredToText turns a
 * stored value into display text, and CheckFreqValue makes typed text fit to store; both report
 * problems through the prompter. ReclampTxFrequencies uses both directions to pull every TX
 * frequency of the working copy into the model's band, then announces the change once.
 */
#include "channels/freq_messages.h"

#include "codeplug/freq_codec.h"
#include "codeplug/number_text.h"
#include "text/fill_in.h"
#include "text/message_texts.h"

#include <algorithm>

namespace orvik {

std::string FreqStoredToText(const ChannelWords& w, std::string_view stored) {
    StoredFreq shown = FreqStoredText(w.model, stored);
    if (shown.notNumeric)
        w.services.prompter.message("Not IsNumeric", Icon::None, Buttons::Ok);
    return std::move(shown.text);
}

std::string CheckFreqValue(const ChannelWords& w, std::string_view value, bool warn) {
    CheckedFreq checked = CheckFreq(w.model, value);
    // The warning needs all three conditions: the value was clamped, the caller asked for a
    // warning, and QuietRangeCheck is 0.
    if (checked.clamped && warn && w.model.QuietRangeCheck == 0)
        w.services.prompter.message(w.tr(w.msg.FrequencyOutOfRange) + "\r\n" +
                                        FillIn(w.tr(w.msg.BandLimits), {w.model.BandText}),
                                    Icon::Warning, Buttons::Ok);
    return std::move(checked.text);
}

void ReclampTxFrequencies(const ChannelScope& s) {
    CodePlug& plug = s.doc.working;
    // The count is clamped so that a ChannelCount outside 0..kMaxChannels never reads past the
    // channel array.
    const int used = std::clamp<int>(plug.ChannelCount, 0, kMaxChannels);
    for (int i = 0; i < used; ++i) {
        auto& tx = plug.Channels[static_cast<std::size_t>(i)].TxFrequency;
        const std::string shown = FreqStoredToText(s, tx.value());
        // Only a display text that ParseNumber accepts is clamped and stored back; any other TX
        // value is left unchanged.
        if (ParseNumber(shown))
            tx.set(FreqTextToStored(s.model, ClampFreqText(s.model, shown)));
    }
    // The announcement is made once after the loop, even when no value changed.
    s.history.announce();
}

} // namespace orvik
