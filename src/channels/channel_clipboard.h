#pragma once

namespace orvik {

struct ChannelScope;

// The one-record channel clipboard behind the Cut, Copy, Paste and Delete commands. Each
// takes a channel number; the clipboard lives in ctx.chan.
void CopyChannel(const ChannelScope& ctx, int channelNumber);
void CutChannel(const ChannelScope& ctx, int channelNumber);
// Does nothing before the first Copy or Cut. A copied empty position deletes the target;
// a copied channel lands on the target with its frequencies brought into the current band.
void PasteChannel(const ChannelScope& ctx, int channelNumber);
void DeleteChannel(const ChannelScope& ctx, int channelNumber);

} // namespace orvik
