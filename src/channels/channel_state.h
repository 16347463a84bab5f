#pragma once

#include "codeplug/codeplug.h"

#include <vector>

namespace orvik {

// The channel windows' shared place in the document and the channel clipboard. The windows
// follow it through the document history's announcements; nothing here calls a window.
struct ChannelState {
    int CurrentGroup = 1;
    int CurrentRow = 1; // the grid's row, shown in its caption; the detail editor follows it
    int EditColumn = 0; // the column whose cell editor was opened last
    bool ClipboardFilled = false;
    // The copied positions in order; an entry with InUse != 1 is a copied empty position.
    std::vector<ChannelRecord> ChannelClipboard;
    // While the scan window is open, a priority channel whose channel vanished is emptied
    // as that window shows it; otherwise the core picks the group's last channel.
    bool scanWindowOpen = false;
};

} // namespace orvik
