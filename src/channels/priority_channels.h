#pragma once

#include "channels/channel_state.h"
#include "codeplug/codeplug.h"

namespace orvik {

// Each priority channel that names no existing channel of its group becomes the group's
// last channel in table order, or 255 when the group has none.
void RevalidatePriorityChannels(CodePlug& plug);

// Channels were created or removed: an open scan window refreshes its own lists; without
// one the core revalidates the priority channels.
void ChannelTableChanged(CodePlug& plug, const ChannelViews& views);

} // namespace orvik
