/*
 * Turns stored scan settings into list choices and back, and rebuilds the priority-channel lists
 * from the channel table. The revert functions work on codes 0..3 and map them to and from
 * positions in the list RevertCodesFor gives for a priority. Every function reads only its
 * arguments and keeps nothing between calls.
 */
#include "editors/scan_values.h"

#include <algorithm>
#include <cstdio>

namespace orvik {
namespace {

constexpr int kRevertCodes = 4;

} // namespace

std::vector<std::string> ScanTimeEntries() {
    std::vector<std::string> entries;
    // Nine entries, for tenths 10 to 50 in steps of 5; tenths 15 prints as "1.5".
    for (int tenths = 10; tenths <= 50; tenths += 5) {
        char text[8];
        std::snprintf(text, sizeof text, "%d.%d", tenths / 10, tenths % 10);
        entries.emplace_back(text);
    }
    return entries;
}

std::vector<int> RevertCodesFor(int priority) {
    switch (priority) {
    case kPriorityFixed:
        return {0, 1, 2, 3};
    case kPrioritySelected:
        return {2, 3};
    default:
        return {0, 1};
    }
}

int RevertIndexShown(int priority, int revertChannel) {
    const std::vector<int> codes = RevertCodesFor(priority);
    const auto own = std::find(codes.begin(), codes.end(), revertChannel);
    if (own != codes.end())
        return static_cast<int>(own - codes.begin());
    // Code 2 (Priority) stored with priority None is not in {0, 1}, so it lands here and shows as
    // index 0, Selected.
    return RevertIndexAfterPriorityChange(priority, revertChannel);
}

int RevertIndexAfterPriorityChange(int priority, int revertChannel) {
    if (revertChannel < 0 || revertChannel >= kRevertCodes)
        return 0;
    // Under Fixd the list holds all four codes, so each code is its own index. The other lists
    // hold two codes, and %2 keeps the Talk Back half: code 3 under Selected gives index 1, which
    // is code 3 again.
    return priority == kPriorityFixed ? revertChannel : revertChannel % 2;
}

bool LookBackEnabled(int priority) {
    return priority == kPriorityFixed || priority == kPrioritySelected;
}

bool PriorityChannelEnabled(int priority) {
    return priority == kPriorityFixed;
}

PriorityChannelList PriorityChannelListOf(const CodePlug& plug, int group) {
    PriorityChannelList list;
    // Group g covers channel numbers (g-1)*kMaxChannels+1 through g*kMaxChannels. Each is listed
    // by its position inside the group, so number kMaxChannels+2 lists as 2 in group 2.
    const int first = (group - 1) * kMaxChannels + 1;
    const int count = std::clamp<int>(plug.ChannelCount, 0, kMaxChannels);
    for (int i = 0; i < count; ++i) {
        const int number = plug.Channels[static_cast<std::size_t>(i)].ChannelNumber;
        if (number >= first && number < first + kMaxChannels)
            list.entries.push_back((number - 1) % kMaxChannels + 1);
    }
    std::sort(list.entries.begin(), list.entries.end());
    const int slot = plug.Scan.PriorityChannels[static_cast<std::size_t>(group - 1)];
    const auto found = std::find(list.entries.begin(), list.entries.end(), slot);
    if (found != list.entries.end())
        list.selected = static_cast<int>(found - list.entries.begin());
    return list;
}

PriorityChannelView ReshowPriorityGroup(const CodePlug& plug, int group) {
    PriorityChannelView view{PriorityChannelListOf(plug, group), false};
    view.enabled = view.list.selected >= 0 && PriorityChannelEnabled(plug.Scan.Priority);
    return view;
}

} // namespace orvik
