#pragma once

#include "channels/priority_channels.h"
#include "codeplug/codeplug.h"
#include "editors/list_values.h"

#include <string>
#include <vector>

// The scan settings as the scan window and the printed report show them: which list entry
// a stored value selects, and which value a chosen entry stores.
namespace orvik {

inline constexpr int kPriorityNone = 0;
inline constexpr int kPriorityFixed = 1;
inline constexpr int kPrioritySelected = 2;
inline constexpr int kPriorityGroups = 8;

// 1.0, 1.5, ... 5.0 seconds: the look-back, dropout delay and dwell lists. The stored value
// is the list index.
std::vector<std::string> ScanTimeEntries();

// The revert codes (0 Selected, 1 Selected+Talk Back, 2 Priority, 3 Priority+Talk Back)
// that `priority` allows, in list order. A priority outside 0..2 offers what None offers.
std::vector<int> RevertCodesFor(int priority);

// The revert entry shown when the window opens: the stored code's own entry when the
// priority allows it; a code the priority does not allow as a priority change would move
// it; a code that is no revert code at all, the first entry.
int RevertIndexShown(int priority, int revertChannel);

// The revert entry selected after the user changes the priority. It keeps the
// "Talk Back" half of the choice and moves the other half into what the priority allows.
int RevertIndexAfterPriorityChange(int priority, int revertChannel);

bool LookBackEnabled(int priority);
bool PriorityChannelEnabled(int priority);

// One priority-channel list: the positions (1..16) of the channels of its group that exist,
// ascending, and the entry the stored slot selects (-1 for none).
struct PriorityChannelList {
    std::vector<int> entries;
    int selected = -1;
    bool operator==(const PriorityChannelList&) const = default;
};

// `group` is 1..8. Reads the document only.
PriorityChannelList PriorityChannelListOf(const CodePlug& plug, int group);

// The scan window's answer to a change of the channel table for one group: the refilled
// list, enabled only when something is selected and the priority is Fixd. The slot of a
// channel that went away was emptied by the change itself.
struct PriorityChannelView {
    PriorityChannelList list;
    bool enabled = false;
};
PriorityChannelView ReshowPriorityGroup(const CodePlug& plug, int group);

} // namespace orvik
