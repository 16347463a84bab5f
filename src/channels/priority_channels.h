#pragma once

#include "channels/channel_state.h"
#include "codeplug/codeplug.h"

namespace orvik {

// Each priority channel that names no existing channel of its group becomes the group's
// last channel in table order, or 255 when the group has none.
void RevalidatePriorityChannels(CodePlug& plug);

// 255 is the record's own "none"; reads from a radio once stored 256 for it, and data
// files saved then still carry it.
inline constexpr int kEmptySlotFromRadio = 256;
bool IsEmptyPrioritySlot(int slot);

// Each priority channel that names no existing channel of its group becomes "none", as the
// open scan window shows it.
void EmptyVanishedPriorityChannels(CodePlug& plug);

// Channels were created or removed: with the scan window open a vanished priority channel
// becomes "none" as the window shows; without it the core picks the group's last channel.
void ChannelTableChanged(CodePlug& plug, const ChannelState& chan);

} // namespace orvik
