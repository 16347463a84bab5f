#pragma once

#include <string>
#include <vector>

namespace orvik {

struct ChannelScope;

// The channel clipboard behind the Cut, Copy, Paste and Delete commands. Each acts on
// positions (1..16) of one group; the clipboard lives in ctx.chan and holds the copied
// positions in order, empty ones included.
void CopyChannels(const ChannelScope& ctx, int group, const std::vector<int>& positions);
void CutChannels(const ChannelScope& ctx, int group, const std::vector<int>& positions);
void DeleteChannels(const ChannelScope& ctx, int group, const std::vector<int>& positions);

// Places the copied positions at consecutive positions from `position`: a copied empty
// position deletes its target, a copied channel lands with its frequencies brought into the
// current band. A paste that would run past position 16 pastes nothing.
struct PasteResult {
    bool pasted = false;
    int needed = 0; // positions the clipboard holds
    int free = 0;   // positions from `position` to the end of the group
};
PasteResult PasteChannels(const ChannelScope& ctx, int group, int position);

// The positions from `position` to the end of its group.
int PositionsFrom(int position);
// What a paste of `needed` channels at `position` that does not fit says, in the current
// language.
std::string PasteNoRoomText(const ChannelScope& ctx, int needed, int position);

} // namespace orvik
