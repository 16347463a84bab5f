#include "channels/channel_rows.h"

#include "channels/channel_columns.h"
#include "channels/channel_ops.h"
#include "channels/channel_scope.h"

#include <algorithm>
#include <array>

namespace orvik {
namespace {

// Renumbers every channel of `group` by `where` (a position to a position); the group's
// priority channel goes where its channel went.
template <typename Where> void renumber(CodePlug& plug, int group, Where where) {
    const int used = std::clamp<int>(plug.ChannelCount, 0, kMaxChannels);
    for (int i = 0; i < used; ++i) {
        auto& number = plug.Channels[static_cast<std::size_t>(i)].ChannelNumber;
        const int position = number - ChannelNumberOf(group, 0);
        if (position >= 1 && position <= kPositionsPerGroup)
            number = static_cast<int16_t>(ChannelNumberOf(group, where(position)));
    }
    if (group >= 1 && group <= int(plug.Scan.PriorityChannels.size())) {
        auto& slot = plug.Scan.PriorityChannels[static_cast<std::size_t>(group - 1)];
        if (slot >= 1 && slot <= kPositionsPerGroup)
            slot = static_cast<int16_t>(where(slot));
    }
}

} // namespace

bool InsertChannel(const ChannelScope& ctx, int group, int position) {
    if (position < 1 || position > kPositionsPerGroup ||
        FindChannelEntry(ctx.doc.working, ChannelNumberOf(group, kPositionsPerGroup)) != 0)
        return false;
    renumber(ctx.doc.working, group, [&](int p) { return p >= position ? p + 1 : p; });
    ctx.history.announce();
    return true;
}

bool MoveChannels(const ChannelScope& ctx, int group, std::vector<int> positions, int step) {
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    if (positions.empty() || (step != -1 && step != 1) || positions.front() + step < 1 ||
        positions.back() + step > kPositionsPerGroup)
        return false;
    // The block moves by one; each position it lands on that is not its own takes the
    // place the block left at the other end of its run.
    std::array<int, kPositionsPerGroup + 1> to{};
    for (int p = 1; p <= kPositionsPerGroup; ++p)
        to[static_cast<std::size_t>(p)] = p;
    const auto moving = [&](int p) {
        return std::binary_search(positions.begin(), positions.end(), p);
    };
    for (int p : positions)
        to[static_cast<std::size_t>(p)] = p + step;
    for (int p = 1; p <= kPositionsPerGroup; ++p) {
        if (moving(p) || !moving(p - step))
            continue;
        // p is taken by the run that ends next to it: it goes to where that run began.
        int q = p - step;
        while (moving(q - step))
            q -= step;
        to[static_cast<std::size_t>(p)] = q;
    }
    renumber(ctx.doc.working, group, [&](int p) { return to[static_cast<std::size_t>(p)]; });
    ctx.history.announce();
    return true;
}

} // namespace orvik
