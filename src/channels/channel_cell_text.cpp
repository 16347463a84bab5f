/*
 * Turns one field of a channel record into the text the editors show, and builds the lists a
 * field's value is picked from. fieldValue takes the raw stored number for a column.
 * ChannelChoiceList builds the translated entries in stored-value order, and ChannelCellText
 * usually picks the entry at that number; frequencies and tones are converted by their codecs
 * instead. ChannelToneCode goes the other way, from a tone name to its stored code.
 */
#include "channels/channel_cell_text.h"

#include "channels/channel_columns.h"
#include "channels/channel_scope.h"
#include "channels/channel_texts.h"
#include "channels/freq_messages.h"
#include "codeplug/freq_codec.h"
#include "codeplug/tone_codec.h"
#include "codeplug/tone_lists.h"

#include <algorithm>

namespace orvik {
namespace {

// One translated text per table, in table order, so entry n matches stored value n.
template <std::size_t N>
std::vector<std::string> texts(const ChannelWords& ctx, const std::array<TextTable, N>& tables) {
    std::vector<std::string> out;
    out.reserve(N);
    for (const auto& t : tables)
        out.push_back(ctx.tr(t));
    return out;
}

// A non-empty `first` becomes entry 0, so numbered("Off", 1, 16) gives "Off", "1" .. "16" and
// stored value n shows as "n". With no first entry, as for autodial memory, the numbers start at
// index 0.
std::vector<std::string> numbered(std::string first, int from, int to) {
    std::vector<std::string> out;
    if (!first.empty())
        out.push_back(std::move(first));
    for (int n = from; n <= to; ++n)
        out.push_back(std::to_string(n));
    return out;
}

bool hasTone(std::string_view code) {
    // "FFFF" is the stored code for no tone, the same value the editor stores when a tone is
    // cleared.
    return code != "FFFF";
}

// Entry `index` of a list, or an empty text when the list has no such entry.
std::string entry(const std::vector<std::string>& list, int index) {
    return index >= 0 && index < int(list.size()) ? list[static_cast<std::size_t>(index)]
                                                  : std::string{};
}

// Columns without a plain integer field, such as frequencies and tones, give 0. kColScanAddCheck
// reads the same ScanAdd field as kColScanAdd.
int16_t fieldValue(const ChannelRecord& rec, int column) {
    switch (column) {
    case kColTxPower:
        return rec.TxPower;
    case kColScanAdd:
        return rec.ScanAdd;
    case kColOptSignal:
        return rec.OptSignal;
    case kColPttId:
        return rec.PttId;
    case kColChannelSpacing:
        return rec.ChannelSpacing;
    case kColSpUnmute:
        return rec.SpUnmute;
    case kColBusyLockout:
        return rec.BusyLockout;
    case kColAutodialMemory:
        return rec.AutodialMemory;
    case kColReserved44:
        return rec.Reserved44;
    case kColReserved48:
        return rec.Reserved48;
    case kColScanAddCheck:
        return rec.ScanAdd;
    case kColReverse:
        return rec.Reverse;
    case kColTalkAround:
        return rec.TalkAround;
    case kColCallRelation:
        return rec.CallRelation;
    case kColCall1:
        return rec.Call1;
    case kColCall2:
        return rec.Call2;
    default:
        return 0;
    }
}

} // namespace

bool HasTxFrequency(const ChannelRecord& rec) {
    const std::string tx = rec.TxFrequency.value();
    // Both an empty text and "FFFFFFFF", which a cleared TX entry stores, count as no TX
    // frequency.
    return !tx.empty() && tx != "FFFFFFFF";
}

std::vector<std::string> ChannelChoiceList(const ChannelWords& ctx, int column,
                                           const ChannelRecord& rec) {
    const ChannelTexts& t = ctx.chanTexts;
    switch (column) {
    case kColRxTone:
    case kColTxTone:
        return ToneChoiceList(ctx.tr(t.None));
    case kColTxPower:
        return texts(ctx, t.TxPower);
    case kColScanAdd:
        return texts(ctx, t.ScanAdd);
    case kColOptSignal:
        return texts(ctx, t.OptSignal);
    case kColPttId:
        return texts(ctx, t.PttId);
    case kColChannelSpacing:
        return texts(ctx, t.ChannelSpacing);
    case kColSpUnmute:
        // The SP Unmute list depends on whether the record decodes a tone, so the same stored
        // value can show different texts on different channels.
        return texts(ctx, hasTone(rec.RxTone.value()) ? t.SpUnmuteTone : t.SpUnmuteCarrier);
    case kColBusyLockout:
        return texts(ctx, t.BusyLockout);
    case kColAutodialMemory:
        return numbered({}, 1, 8);
    case kColCallRelation:
        return texts(ctx, t.CallRelation);
    case kColCall1:
    case kColCall2:
        return numbered(ctx.tr(t.CallOff), 1, kPositionsPerGroup);
    default:
        return {};
    }
}

std::string ChannelCellText(const ChannelWords& ctx, int column, const ChannelRecord& rec) {
    const int value = fieldValue(rec, column);
    switch (column) {
    case kColRxFrequency:
        return FreqStoredToText(ctx, rec.RxFrequency.value());
    case kColTxFrequency:
        return FreqStoredToText(ctx, rec.TxFrequency.value());
    case kColRxTone:
        return ToneCodeToText(rec.RxTone.value(), ctx.tr(ctx.chanTexts.None));
    case kColTxTone:
        return ToneCodeToText(rec.TxTone.value(), ctx.tr(ctx.chanTexts.None));
    case kColScanAdd:
        // ScanAdd is stored inverted: 1 shows entry 0 and 0 shows entry 1. A stored 2 gives index
        // -1 and so an empty text.
        return entry(ChannelChoiceList(ctx, column, rec), 1 - value);
    case kColAutodialMemory:
        // Stored 0..7, shown 1..8, matching the list numbered({}, 1, 8) builds for this column.
        return std::to_string(value + 1);
    case kColReserved44:
    case kColReserved48:
    case kColScanAddCheck:
    case kColReverse:
    case kColTalkAround:
        return std::to_string(value);
    default:
        // A value past the end of its list, or negative, shows an empty text through entry.
        return entry(ChannelChoiceList(ctx, column, rec), value);
    }
}

std::string GridCellText(const ChannelWords& ctx, int column, const ChannelRecord& rec) {
    // Only the encode tone is blanked; every other column, including the TX frequency itself, goes
    // through ChannelCellText.
    if (column == kColTxTone && !HasTxFrequency(rec))
        return {};
    return ChannelCellText(ctx, column, rec);
}

std::string ChannelToneCode(const ChannelWords& ctx, std::string_view name) {
    // A name ending in a DCS polarity character must match one listed DCS name of that polarity.
    // The None text is exempt, since it may also end in such a character.
    const bool dcsShaped =
        !name.empty() && (name.back() == kDcsNormal || name.back() == kDcsInverted);
    const std::string& none = ctx.tr(ctx.chanTexts.None);
    if (dcsShaped && name != none) {
        const char polarity = name.back();
        bool listed = false;
        for (std::size_t i = 0; i < kDcsCodes.size() && !listed; ++i)
            listed = name == DcsName(i, polarity);
        if (!listed)
            return {};
    }
    return ToneTextToCode(name, none);
}

} // namespace orvik
