/*
 * Applies the batch dialog's settings to a range of channel numbers. ApplyBatch fixes the range,
 * shapes the texts of the active items, and can drop records outside the range. It then walks the
 * numbers first..last with k counting from 0, so every stepped frequency and tone index is its
 * start plus k steps. Only the RX item can create a missing channel; the other items change only
 * existing records. The channel state and history are told once at the end.
 */
#include "channels/batch_apply.h"

#include "channels/channel_ops.h"
#include "channels/channel_scope.h"
#include "channels/channel_texts.h"
#include "channels/freq_messages.h"
#include "channels/priority_channels.h"
#include "codeplug/freq_codec.h"
#include "codeplug/number_text.h"
#include "codeplug/tone_codec.h"
#include "codeplug/tone_lists.h"

#include <algorithm>
#include <cmath>

namespace orvik {
namespace {

// The stored tone code for no tone; busy lockout compares against it.
constexpr char kNoToneCode[] = "FFFF";

bool active(const BatchItems& items, int item) {
    return items[static_cast<std::size_t>(item)] != 0;
}

// Text that is no number counts as 0, so an empty step leaves every channel on its start value.
double valueOf(std::string_view text) {
    return ParseNumber(text).value_or(0);
}

// An empty TX field, or one of all F digits, counts as no TX frequency.
bool hasTxFrequency(const ChannelRecord& rec) {
    const std::string tx = rec.TxFrequency.value();
    return !tx.empty() && tx != "FFFFFFFF";
}

// start ± step kHz × k, in MHz, stored as the band allows.
std::string steppedFrequency(const ChannelScope& ctx, const std::string& start,
                             const std::string& step, bool decrement, int k) {
    // The step is in kHz, so 0.001 turns it into MHz. Start 435.125, step 12.5 and k = 2 give
    // 435.150, or 435.100 when decrementing.
    const double offset = valueOf(step) * k * 0.001;
    const double f = valueOf(start) + (decrement ? -offset : offset);
    return CheckFreqValue(ctx, PlainNumber(f), false);
}

int toneIndex(int start, const std::string& interval, bool decrement, bool random, int k, int count,
              const std::function<double()>& randomNumber) {
    // A random number times count picks the index; the clamp keeps it within 0..count-1. With
    // count 50 and 0.999, the index is 49.
    if (random)
        return std::clamp(static_cast<int>(randomNumber() * count), 0, count - 1);
    // The interval is truncated to whole steps, and the double modulo wraps negative results.
    // Start 2, interval 5, decrementing, k = 1 and count 50 give g = -3, which wraps to 47.
    const long step = static_cast<long>(valueOf(interval)) * k;
    const long g = start + (decrement ? -step : step);
    return static_cast<int>(((g % count) + count) % count);
}

void applyTx(const ChannelScope& ctx, ChannelRecord& rec, const BatchSettings& s, int k) {
    std::string text;
    switch (s.txMode) {
    case TxMode::SameAsRx:
        // Copies the RX field as stored and returns early, skipping the conversion at the end.
        rec.TxFrequency = rec.RxFrequency;
        return;
    case TxMode::Offset: {
        const double rx = valueOf(FreqStoredToText(ctx, rec.RxFrequency.value()));
        const double offset = valueOf(s.txOffset);
        // The sum is rounded to five decimals to drop floating error, so RX 435.125 plus 5 becomes
        // 440.125.
        const double x = std::round((s.offsetMinus ? rx - offset : rx + offset) * 1e5) / 1e5;
        text = CheckFreqValue(ctx, PlainNumber(x), false);
        break;
    }
    case TxMode::OwnStart:
        text = steppedFrequency(ctx, s.txStart, s.txStep, s.txDecrement, k);
        break;
    }
    rec.TxFrequency.set(FreqTextToStored(ctx.model, text));
}

void applyFixedValues(const BatchItems& items, const BatchSettings& s, ChannelRecord& rec) {
    if (active(items, kItemTxPower))
        rec.TxPower = static_cast<int16_t>(s.txPower);
    if (active(items, kItemSpacing))
        rec.ChannelSpacing = static_cast<int16_t>(s.spacing);
    if (active(items, kItemScanAdd))
        rec.ScanAdd = s.scanAdd ? 1 : 0;
    // Talk around and reverse exclude each other, as in every channel editor, and reverse
    // needs a TX frequency to swap with.
    if (active(items, kItemTalkAround)) {
        rec.TalkAround = s.talkAround ? 1 : 0;
        if (s.talkAround)
            rec.Reverse = 0;
    }
    if (active(items, kItemReverse)) {
        rec.Reverse = s.reverse && hasTxFrequency(rec) ? 1 : 0;
        if (rec.Reverse)
            rec.TalkAround = 0;
    }
    if (active(items, kItemBusyLockout)) {
        rec.BusyLockout = static_cast<int16_t>(s.busyLockout);
        // When the record is reversed, the check uses the TX tone, otherwise the RX tone; with no
        // tone there, value 2 drops to 1.
        const auto& tone = rec.Reverse == 1 ? rec.TxTone : rec.RxTone;
        if (tone.value() == kNoToneCode && rec.BusyLockout == 2)
            rec.BusyLockout = 1;
    }
    if (active(items, kItemPttId))
        rec.PttId = static_cast<int16_t>(s.pttId);
}

// Works on the caller's settings in place, so the dialog keeps the shaped texts; items that are
// off are left as typed.
void normalise(const ChannelScope& ctx, const BatchItems& items, BatchSettings& s) {
    if (active(items, kItemRx)) {
        s.rxStart = CheckFreqValue(ctx, s.rxStart, false);
        s.rxStep = StepData(s.rxStep);
    }
    if (active(items, kItemTx)) {
        if (s.txMode == TxMode::Offset)
            s.txOffset = StepData(s.txOffset);
        if (s.txMode == TxMode::OwnStart) {
            s.txStart = CheckFreqValue(ctx, s.txStart, false);
            s.txStep = StepData(s.txStep);
        }
    }
    if (active(items, kItemDecode))
        s.decodeInterval = DefaultData(s.decodeInterval, "0");
    if (active(items, kItemEncode))
        s.encodeInterval = DefaultData(s.encodeInterval, "0");
}

} // namespace

// "17.9" gives "16", "3.7" gives "3", and "abc" gives "1".
std::string RangeChannelText(std::string_view text) {
    const auto value = ParseNumber(text);
    if (!value || *value < 1)
        return "1";
    if (*value > 16)
        return "16";
    return std::to_string(static_cast<int>(*value));
}

std::string CapStepText(std::string_view text) {
    const auto value = ParseNumber(text);
    // Anything else, including text that is no number, is kept unchanged.
    return value && *value > 1000 ? "1000" : std::string(text);
}

std::string StepData(std::string_view text) {
    const auto value = ParseNumber(text);
    return value ? PlainNumber(*value) : "0";
}

std::string DefaultData(std::string_view text, std::string_view fallback) {
    return std::string(ParseNumber(text) ? text : fallback);
}

std::pair<int, int> BatchRange(const BatchSettings& s) {
    if (s.allChannels)
        return {1, 16};
    // RangeChannelText only returns the numbers 1..16, so stoi always gets a number. From "12" to
    // "5" gives {5, 12}.
    const int c = std::stoi(RangeChannelText(s.fromChannel));
    const int e = std::stoi(RangeChannelText(s.toChannel));
    return {std::min(c, e), std::max(c, e)};
}

void ApplyBatch(const ChannelScope& ctx, const BatchItems& items, BatchSettings& s,
                const std::function<double()>& random) {
    const auto [first, last] = BatchRange(s);
    normalise(ctx, items, s);

    if (s.clearOutside && !s.allChannels) {
        auto& plug = ctx.doc.working;
        // Walks from the last position down so that removing a record never shifts one still to be
        // visited; the count is clamped to 0..kMaxChannels first.
        for (int index = std::clamp<int>(plug.ChannelCount, 0, kMaxChannels); index >= 1; --index) {
            const int number = plug.Channels[static_cast<std::size_t>(index - 1)].ChannelNumber;
            if (number < first || number > last)
                RemoveChannelAt(ctx, index);
        }
    }

    // The list is built once with the translated none caption, and toneCode maps an index back to
    // a code with the same caption.
    const auto tones = ToneChoiceList(ctx.tr(ctx.chanTexts.None));
    const int toneCount = static_cast<int>(tones.size());
    const auto toneCode = [&](int g) {
        return ToneTextToCode(tones[static_cast<std::size_t>(g)], ctx.tr(ctx.chanTexts.None));
    };
    for (int i = first; i <= last; ++i) {
        const int k = i - first;
        // A null result means no channel has this number. AppendChannel returns its 1-based
        // position, or 0 when nothing was added, and then the number is skipped.
        ChannelRecord* rec = FindChannel(ctx, i);
        if (active(items, kItemRx)) {
            const std::string rx = steppedFrequency(ctx, s.rxStart, s.rxStep, s.rxDecrement, k);
            if (rec)
                rec->RxFrequency.set(FreqTextToStored(ctx.model, rx));
            else if (const int index = AppendChannel(ctx, i, rx))
                rec = &ctx.doc.working.Channels[static_cast<std::size_t>(index - 1)];
        }
        if (!rec)
            continue;
        if (active(items, kItemTx))
            applyTx(ctx, *rec, s, k);
        if (active(items, kItemDecode))
            rec->RxTone.set(toneCode(toneIndex(s.decodeStart, s.decodeInterval, s.decodeDecrement,
                                               s.decodeRandom, k, toneCount, random)));
        // The decode step runs first, so "same as decode" copies the tone just set. For random
        // tones, each channel draws its decode number before its encode number.
        if (active(items, kItemEncode))
            rec->TxTone = s.encodeSameAsDecode
                              ? rec->RxTone
                              : FixedText<4>::of(toneCode(
                                    toneIndex(s.encodeStart, s.encodeInterval, s.encodeDecrement,
                                              s.encodeRandom, k, toneCount, random)));
        // Runs after the TX item, so the reverse check sees the new TX frequency.
        applyFixedValues(items, s, *rec);
    }

    ChannelTableChanged(ctx.doc.working, ctx.chan);
    ctx.history.announce();
}

} // namespace orvik
