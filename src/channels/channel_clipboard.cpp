/*
 * Implements the channel clipboard. Copying snapshots the records of chosen positions into
 * ctx.chan, deleting removes their entries, and pasting replays the snapshot onto consecutive
 * positions of one group. Each pasted record is renumbered and its frequencies checked against the
 * current band. It then either overwrites the target's entry or is appended to the channel table.
 * Each command ends with ctx.history.announce.
 */
#include "channels/channel_clipboard.h"

#include "channels/channel_columns.h"
#include "channels/channel_ops.h"
#include "channels/channel_scope.h"
#include "channels/channel_texts.h"
#include "channels/freq_messages.h"
#include "channels/priority_channels.h"
#include "codeplug/freq_codec.h"
#include "text/fill_in.h"

#include <algorithm>

namespace orvik {
namespace {

// A pasted frequency meets the same band check as a typed one: the clipboard may hold a
// channel of a document in another band.
// Gives whether it had to change the frequency.
bool bringIntoBand(const ChannelScope& ctx, FixedText<8>& stored, bool warn) {
    const std::string shown = FreqStoredToText(ctx, stored.value());
    // An empty text means the stored frequency is none, so an unset TX frequency stays unset.
    if (shown.empty())
        return false;
    // CheckFreqValue clamps the shown text into the band, warning only while `warn` is set, and
    // the result is encoded again; an unchanged encoding means nothing was moved.
    const std::string fit = FreqTextToStored(ctx.model, CheckFreqValue(ctx, shown, warn));
    if (fit == stored.value())
        return false;
    stored.set(fit);
    return true;
}

void removeChannel(const ChannelScope& ctx, int channelNumber) {
    // FindChannelEntry gives a 1-based entry index, or 0 when the channel number has no entry.
    if (const int index = FindChannelEntry(ctx.doc.working, channelNumber))
        RemoveChannelAt(ctx, index);
}

// Returns whether the channel table gained an entry. `warn` is cleared once a frequency
// had to be brought into the band: one paste, one warning.
bool pasteOne(const ChannelScope& ctx, const ChannelRecord& copied, int channelNumber, bool& warn) {
    if (copied.InUse != 1) {
        removeChannel(ctx, channelNumber);
        return false;
    }
    ChannelRecord pasted = copied;
    pasted.ChannelNumber = static_cast<int16_t>(channelNumber);
    // The first frequency that had to move uses up the warning, so the TX check and all later
    // records are clamped silently.
    if (bringIntoBand(ctx, pasted.RxFrequency, warn))
        warn = false;
    if (bringIntoBand(ctx, pasted.TxFrequency, warn))
        warn = false;

    // An existing channel is overwritten in place, so the table gains no entry.
    if (ChannelRecord* target = FindChannel(ctx, channelNumber)) {
        *target = pasted;
        return false;
    }
    CodePlug& plug = ctx.doc.working;
    const int used = std::clamp<int>(plug.ChannelCount, 0, kMaxChannels);
    // With every entry in use, the copied channel is dropped without a message.
    if (used >= kMaxChannels)
        return false;
    plug.Channels[static_cast<std::size_t>(used)] = pasted;
    plug.ChannelCount = static_cast<int16_t>(used + 1);
    return true;
}

} // namespace

void CopyChannels(const ChannelScope& ctx, int group, const std::vector<int>& positions) {
    ChannelState& chan = ctx.chan;
    chan.ClipboardFilled = true;
    chan.ChannelClipboard.clear();
    for (int position : positions) {
        const ChannelRecord* rec = FindChannel(ctx, ChannelNumberOf(group, position));
        ChannelRecord copied;
        // A missing or unused position becomes an InUse 0 record, so each copied position keeps
        // its offset and pasting it deletes the target.
        if (rec && rec->InUse == 1)
            copied = *rec;
        else
            copied.InUse = 0;
        chan.ChannelClipboard.push_back(copied);
    }
}

void CutChannels(const ChannelScope& ctx, int group, const std::vector<int>& positions) {
    // The copy must come first, because deleting removes the records it reads.
    CopyChannels(ctx, group, positions);
    DeleteChannels(ctx, group, positions);
}

void DeleteChannels(const ChannelScope& ctx, int group, const std::vector<int>& positions) {
    for (int position : positions)
        removeChannel(ctx, ChannelNumberOf(group, position));
    ctx.history.announce();
}

PasteResult PasteChannels(const ChannelScope& ctx, int group, int position) {
    const ChannelState& chan = ctx.chan;
    PasteResult result;
    result.needed = static_cast<int>(chan.ChannelClipboard.size());
    result.free = PositionsFrom(position);
    // For example, at position 14 free is 3, so a clipboard of four records is refused and nothing
    // changes.
    if (!chan.ClipboardFilled || result.needed == 0 || result.needed > result.free)
        return result;
    bool warn = true;
    bool added = false;
    // The loop reads a local copy rather than ctx.chan, which RemoveChannelAt passes on to
    // ChannelTableChanged during the paste.
    const std::vector<ChannelRecord> copied = chan.ChannelClipboard;
    for (int i = 0; i < result.needed; ++i)
        added |= pasteOne(ctx, copied[static_cast<std::size_t>(i)],
                          ChannelNumberOf(group, position + i), warn);
    // A new channel is as much a change of the channel table as a typed one.
    if (added)
        ChannelTableChanged(ctx.doc.working, ctx.chan);
    // Set even when a full table dropped some channels.
    result.pasted = true;
    ctx.history.announce();
    return result;
}

int PositionsFrom(int position) {
    // Position 1 gives 16, position 16 gives 1, and any position past 16 gives 0.
    return std::max(0, kPositionsPerGroup - position + 1);
}

std::string PasteNoRoomText(const ChannelScope& ctx, int needed, int position) {
    // FillIn receives the needed count, the position and the free count, in that order.
    return FillIn(ctx.tr(ctx.chanTexts.PasteNoRoom),
                  {std::to_string(needed), std::to_string(position),
                   std::to_string(PositionsFrom(position))});
}

} // namespace orvik
