/*
 * Applies edits to channel records and manages the channel table of the working document.
 * SetChannelField turns a translated entry into a stored value per column and keeps dependent
 * fields in line. A tone copies across while the other side has none, and busy lockout and SP
 * Unmute fall back when the setting they depend on goes away. The table is an array filled up to
 * ChannelCount with 1-based entry indexes. Appending writes after the last used entry and removing
 * shifts later entries forward. EditChannelCell ties these together for one entry.
 */
#include "channels/channel_ops.h"

#include "channels/channel_cell_text.h"
#include "channels/channel_columns.h"
#include "channels/channel_scope.h"
#include "channels/freq_messages.h"
#include "channels/priority_channels.h"
#include "codeplug/freq_codec.h"
#include "codeplug/number_text.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace orvik {
namespace {

constexpr std::string_view kNoTone = "FFFF";

// Index of `value` in a list, compared exactly, or nothing.
std::optional<int16_t> indexIn(const std::vector<std::string>& list, std::string_view value) {
    const auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end())
        return std::nullopt;
    return static_cast<int16_t>(it - list.begin());
}

// A whole number as the value boxes give it, shifted by `offset`, if the result fits.
std::optional<int16_t> integerValue(std::string_view value, int offset = 0) {
    const auto number = ParseNumber(value);
    // Numbers outside ±1e6 are rejected before rounding. After WholeToEven and the offset, the
    // result must also fit int16_t.
    if (!number || *number < -1e6 || *number > 1e6)
        return std::nullopt;
    // For example, autodial text "3" with offset -1 stores 2.
    const long long n = WholeToEven(*number) + offset;
    if (n < std::numeric_limits<int16_t>::min() || n > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(n);
}

// Carrier-only decode cannot lock out on a repeater tone.
void fallBackFromRepeaterLockout(ChannelRecord& rec) {
    // BusyLockout 2 needs a decode tone, so with RxTone "FFFF" it drops to 1.
    if (rec.RxTone.value() == kNoTone && rec.BusyLockout == 2)
        rec.BusyLockout = 1;
}

void setRxTone(const ChannelWords& ctx, ChannelRecord& rec, std::string_view value) {
    const bool hadNoRxTone = rec.RxTone.value() == kNoTone;
    // A name that maps to no tone leaves RxTone as it was.
    if (const std::string code = ChannelToneCode(ctx, value); !code.empty())
        rec.RxTone.set(code);
    fallBackFromRepeaterLockout(rec);
    // Only when both tones were unset before does TX take the new RX tone, so a TX tone chosen
    // earlier is never overwritten.
    if (rec.TxTone.value() == kNoTone && hadNoRxTone)
        rec.TxTone = rec.RxTone;
}

void setTxTone(const ChannelWords& ctx, ChannelRecord& rec, std::string_view value) {
    const bool hadNoTxTone = rec.TxTone.value() == kNoTone;
    if (const std::string code = ChannelToneCode(ctx, value); !code.empty())
        rec.TxTone.set(code);
    // The mirror of setRxTone. The lockout fallback is needed only here, because only then does
    // RxTone change.
    if (rec.RxTone.value() == kNoTone && hadNoTxTone) {
        rec.RxTone = rec.TxTone;
        fallBackFromRepeaterLockout(rec);
    }
}

void setTxFrequency(const ChannelWords& ctx, ChannelRecord& rec, std::string_view value) {
    if (value.empty()) {
        // Clearing TX also clears the TX tone and Reverse and marks TxUnset; HasTxFrequency then
        // reports no TX frequency.
        rec.TxFrequency.set("FFFFFFFF");
        rec.TxUnset = 1;
        rec.TxTone.set(kNoTone);
        rec.Reverse = 0;
        return;
    }
    rec.TxFrequency.set(FreqTextToStored(ctx.model, value));
    rec.TxUnset = 0;
}

void setOptSignal(const ChannelWords& ctx, ChannelRecord& rec, std::string_view value) {
    if (const auto choice = indexIn(ChannelChoiceList(ctx, kColOptSignal), value)) {
        rec.OptSignal = *choice;
        // Entry 0 of the signalling list resets BusyLockout 3 and SpUnmute 1 or 2 to 0. Other
        // entries leave them alone.
        if (*choice == 0) {
            if (rec.BusyLockout == 3)
                rec.BusyLockout = 0;
            if (rec.SpUnmute == 1 || rec.SpUnmute == 2)
                rec.SpUnmute = 0;
        }
    }
    // Runs even when the text matched no entry.
    fallBackFromRepeaterLockout(rec);
}

// The plain integer fields the detail editor stores by value.
int16_t* integerField(ChannelRecord& rec, int column) {
    switch (column) {
    case kColReserved44:
        return &rec.Reserved44;
    case kColReserved48:
        return &rec.Reserved48;
    case kColScanAddCheck:
        return &rec.ScanAdd;
    case kColReverse:
        return &rec.Reverse;
    case kColTalkAround:
        return &rec.TalkAround;
    case kColCallRelation:
        return &rec.CallRelation;
    case kColCall1:
        return &rec.Call1;
    case kColCall2:
        return &rec.Call2;
    default:
        return nullptr;
    }
}

ChannelRecord newRecord(const ModelState& model, int channelNumber, std::string_view rxText) {
    // Defaults: no tones, TxPower 1, ChannelSpacing 1, and ScanAdd 1, which shows as entry 0 of
    // the scan list. TX takes the RX text after ClampFreqText and is still marked TxUnset.
    ChannelRecord rec;
    rec.ChannelNumber = static_cast<int16_t>(channelNumber);
    rec.InUse = 1;
    rec.RxFrequency.set(FreqTextToStored(model, rxText));
    rec.TxFrequency.set(FreqTextToStored(model, ClampFreqText(model, rxText)));
    rec.TxUnset = 1;
    rec.RxTone.set(kNoTone);
    rec.TxTone.set(kNoTone);
    rec.TxPower = 1;
    rec.ChannelSpacing = 1;
    rec.ScanAdd = 1;
    return rec;
}

} // namespace

void SetChannelField(const ChannelWords& ctx, ChannelRecord& rec, int column,
                     std::string_view value) {
    // Looked up against the record so that the SP Unmute list matches its current decode tone.
    auto choice = [&](int col) { return indexIn(ChannelChoiceList(ctx, col, rec), value); };
    switch (column) {
    case kColRxFrequency:
        rec.RxFrequency.set(FreqTextToStored(ctx.model, value));
        break;
    case kColTxFrequency:
        setTxFrequency(ctx, rec, value);
        break;
    case kColRxTone:
        setRxTone(ctx, rec, value);
        break;
    case kColTxTone:
        setTxTone(ctx, rec, value);
        break;
    case kColTxPower:
        // Only entry 0 stores 0; any other entry, or a text that matches nothing (an empty
        // optional compares unequal to 0), stores 1. ChannelSpacing below works the same way.
        rec.TxPower = choice(column) == 0 ? 0 : 1;
        break;
    case kColScanAdd:
        // Inverted, as ChannelCellText shows it: entry 0 stores 1, and anything else, unknown text
        // included, stores 0.
        rec.ScanAdd = choice(column) == 0 ? 1 : 0;
        break;
    case kColOptSignal:
        setOptSignal(ctx, rec, value);
        break;
    case kColPttId:
        // Unknown text stores 0 here, while SP Unmute below keeps its old value.
        rec.PttId = choice(column).value_or(0);
        break;
    case kColChannelSpacing:
        rec.ChannelSpacing = choice(column) == 0 ? 0 : 1;
        break;
    case kColSpUnmute:
        rec.SpUnmute = choice(column).value_or(rec.SpUnmute);
        break;
    case kColBusyLockout:
        // "Option Signalling" is shown but only ever set by the signalling rules.
        if (const auto lockout = choice(column); lockout && *lockout <= 2)
            rec.BusyLockout = *lockout;
        break;
    case kColAutodialMemory:
        // Shown 1..8 and stored 0..7. Text that does not parse keeps the old value.
        rec.AutodialMemory = integerValue(value, -1).value_or(rec.AutodialMemory);
        break;
    default:
        if (int16_t* field = integerField(rec, column))
            *field = integerValue(value).value_or(*field);
        break;
    }
}

ChannelRecord* FindChannel(const ChannelScope& ctx, int channelNumber) {
    const int index = FindChannelEntry(ctx.doc.working, channelNumber);
    // The pointer is into Channels, so after RemoveChannelAt shifts entries it may point at a
    // different channel.
    return index ? &ctx.doc.working.Channels[static_cast<std::size_t>(index - 1)] : nullptr;
}

int AppendChannel(const ChannelScope& ctx, int channelNumber, std::string_view rxText) {
    CodePlug& plug = ctx.doc.working;
    // Clamped so that an out-of-range count cannot index outside the array.
    const int used = std::clamp<int>(plug.ChannelCount, 0, kMaxChannels);
    if (used >= kMaxChannels)
        return 0;
    plug.Channels[static_cast<std::size_t>(used)] = newRecord(ctx.model, channelNumber, rxText);
    plug.ChannelCount = static_cast<int16_t>(used + 1);
    return used + 1;
}

int CreateChannel(const ChannelScope& ctx, int group, int position, std::string_view rxText) {
    const int index = AppendChannel(ctx, ChannelNumberOf(group, position), rxText);
    if (index)
        ChannelTableChanged(ctx.doc.working, ctx.chan);
    return index;
}

void RemoveChannelAt(const ChannelScope& ctx, int index) {
    CodePlug& plug = ctx.doc.working;
    const int used = std::clamp<int>(plug.ChannelCount, 0, kMaxChannels);
    // Out-of-range indexes change nothing. For example, with five entries, removing index 2 copies
    // entries 3..5 onto 2..4 and the count becomes 4.
    if (index < 1 || index > used)
        return;
    std::copy(plug.Channels.begin() + index, plug.Channels.begin() + used,
              plug.Channels.begin() + index - 1);
    plug.ChannelCount = static_cast<int16_t>(used - 1);
    ChannelTableChanged(ctx.doc.working, ctx.chan);
}

CellEdit EditChannelCell(const ChannelScope& ctx, int group, int position, int column,
                         std::string_view value) {
    std::string entry(value);
    // An empty frequency skips the band check, so it reaches the clear and remove rules below.
    if ((column == kColRxFrequency || column == kColTxFrequency) && !entry.empty())
        entry = CheckFreqValue(ctx, entry, true);

    CellEdit result = CellEdit::Ignored;
    const int number = ChannelNumberOf(group, position);
    if (const int index = FindChannelEntry(ctx.doc.working, number)) {
        if (column == kColRxFrequency && entry.empty()) {
            RemoveChannelAt(ctx, index);
            result = CellEdit::Removed;
        } else {
            SetChannelField(ctx, ctx.doc.working.Channels[static_cast<std::size_t>(index - 1)],
                            column, entry);
            result = CellEdit::Changed;
        }
    } else if (column == kColRxFrequency && !entry.empty()) {
        if (CreateChannel(ctx, group, position, entry))
            result = CellEdit::Created;
    }

    // Announced even for Ignored, so windows show the stored value again instead of the rejected
    // text.
    ctx.history.announce();
    return result;
}

} // namespace orvik
