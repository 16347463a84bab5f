#pragma once

#include <vector>

namespace orvik {

struct ChannelScope;

// Inserting and moving positions of one group. A group's priority channel names a position,
// so it follows the channel it named.

// An empty position at `position`, the channels from there on one position further down.
// Refused (false, nothing changed) when position 16 holds a channel.
bool InsertChannel(const ChannelScope& ctx, int group, int position);

// Each of `positions` changes places with its neighbour above (`step` -1) or below (+1),
// as a block. Refused (false, nothing changed) when one would leave the group.
bool MoveChannels(const ChannelScope& ctx, int group, std::vector<int> positions, int step);

} // namespace orvik
