/*
 * Keeps each group's priority channel pointing at an existing channel after the channel table
 * changed. Entry i of PriorityChannels belongs to group i + 1 and holds a position within that
 * group. ChannelTableChanged picks the rule from ChannelState: with the scan window open, a
 * vanished entry becomes none; otherwise RevalidatePriorityChannels replaces it with the group's
 * last channel in table order.
 */
#include "channels/priority_channels.h"

#include "channels/channel_columns.h"

#include <algorithm>

namespace orvik {

void RevalidatePriorityChannels(CodePlug& plug) {
    const int used = std::clamp<int>(plug.ChannelCount, 0, kMaxChannels);
    auto& entries = plug.Scan.PriorityChannels;
    for (int group = 1; group <= int(entries.size()); ++group) {
        auto& entry = entries[static_cast<std::size_t>(group - 1)];
        // An entry that still names an existing channel is kept.
        if (FindChannelEntry(plug, ChannelNumberOf(group, entry)) != 0)
            continue;
        // 255 stays when no channel of the table falls in this group.
        int16_t last = 255;
        for (int i = 0; i < used; ++i) {
            const int number = plug.Channels[static_cast<std::size_t>(i)].ChannelNumber;
            // With 16 positions per group, channel number 35 gives (35 - 1) / 16 = 2, so group 3,
            // at position 34 % 16 + 1 = 3. The check number >= 1 keeps 0 out, because (0 - 1) / 16
            // truncates to 0 and would count as group 1. A later match overwrites an earlier one,
            // so the table's last channel wins, not the highest number.
            if ((number - 1) / kPositionsPerGroup == group - 1 && number >= 1)
                last = static_cast<int16_t>((number - 1) % kPositionsPerGroup + 1);
        }
        entry = last;
    }
}

bool IsEmptyPrioritySlot(int slot) {
    return slot == kNoPriorityChannel || slot == kEmptySlotFromRadio;
}

void EmptyVanishedPriorityChannels(CodePlug& plug) {
    auto& entries = plug.Scan.PriorityChannels;
    for (int group = 1; group <= int(entries.size()); ++group) {
        auto& slot = entries[static_cast<std::size_t>(group - 1)];
        // A slot outside 1..kPositionsPerGroup counts as not shown without a lookup.
        const bool shown = slot >= 1 && slot <= kPositionsPerGroup &&
                           FindChannelEntry(plug, ChannelNumberOf(group, slot)) != 0;
        // Both empty markers are left as they are: a 256 is not rewritten to 255.
        if (!shown && !IsEmptyPrioritySlot(slot))
            slot = kNoPriorityChannel;
    }
}

void ChannelTableChanged(CodePlug& plug, const ChannelState& chan) {
    if (chan.scanWindowOpen)
        EmptyVanishedPriorityChannels(plug);
    else
        RevalidatePriorityChannels(plug);
}

} // namespace orvik
