#include "channels/channel_clipboard.h"

#include "channels/channel_ops.h"
#include "channels/channel_scope.h"
#include "channels/freq_messages.h"
#include "channels/priority_channels.h"
#include "codeplug/freq_codec.h"

#include <algorithm>

namespace orvik {
namespace {

// A pasted frequency meets the same band check as a typed one: the clipboard may hold a
// channel of a document in another band.
// Gives whether it had to change the frequency.
bool bringIntoBand(const ChannelScope& ctx, FixedText<8>& stored, bool warn) {
    const std::string shown = FreqStoredToText(ctx, stored.value());
    if (shown.empty())
        return false;
    const std::string fit = FreqTextToStored(ctx.model, CheckFreqValue(ctx, shown, warn));
    if (fit == stored.value())
        return false;
    stored.set(fit);
    return true;
}

} // namespace

void CopyChannel(const ChannelScope& ctx, int channelNumber) {
    ChannelState& chan = ctx.chan;
    chan.ClipboardFilled = true;
    const ChannelRecord* rec = FindChannel(ctx, channelNumber);
    if (rec && rec->InUse == 1)
        chan.ChannelClipboard = *rec;
    else
        chan.ChannelClipboard.InUse = 0;
}

void CutChannel(const ChannelScope& ctx, int channelNumber) {
    CopyChannel(ctx, channelNumber);
    DeleteChannel(ctx, channelNumber);
}

void PasteChannel(const ChannelScope& ctx, int channelNumber) {
    const ChannelState& chan = ctx.chan;
    if (!chan.ClipboardFilled)
        return;
    if (chan.ChannelClipboard.InUse != 1) {
        DeleteChannel(ctx, channelNumber);
        return;
    }
    ChannelRecord pasted = chan.ChannelClipboard;
    pasted.ChannelNumber = static_cast<int16_t>(channelNumber);
    // One paste, one warning.
    const bool rxMoved = bringIntoBand(ctx, pasted.RxFrequency, true);
    bringIntoBand(ctx, pasted.TxFrequency, !rxMoved);

    if (ChannelRecord* target = FindChannel(ctx, channelNumber)) {
        *target = pasted;
        return;
    }
    CodePlug& plug = ctx.doc.working;
    const int used = std::clamp<int>(plug.ChannelCount, 0, kMaxChannels);
    if (used >= kMaxChannels)
        return;
    plug.Channels[static_cast<std::size_t>(used)] = pasted;
    plug.ChannelCount = static_cast<int16_t>(used + 1);
    // A new channel is as much a change of the channel table as a typed one.
    ChannelTableChanged(ctx.doc.working, ctx.chan.views);
}

void DeleteChannel(const ChannelScope& ctx, int channelNumber) {
    if (const int index = FindChannelEntry(ctx.doc.working, channelNumber))
        RemoveChannelAt(ctx, index);
}

} // namespace orvik
