#pragma once

#include "codeplug/codeplug.h"

#include <functional>

namespace orvik {

// What the channel operations ask of the channel windows that happen to be open. Each
// window sets its hook while it is open; without windows they stay empty.
struct ChannelViews {
    std::function<void(int position)> reShowGrid; // the grid redraws one row
    std::function<void()> SetGridEditData;        // the detail editor shows CurrentRow again
    std::function<void(int row)> selectGridRow;   // the grid moves to a row the detail editor chose
    // The channel table changed. Returns true when an open scan window has refreshed its
    // priority-channel lists itself (ReshowByCh); false leaves the revalidation to the core.
    std::function<bool()> channelTableChanged;
};

// The channel windows' shared place in the document and the one-record clipboard.
struct ChannelState {
    int CurrentGroup = 1;
    int CurrentRow = 1; // the grid's row, shown in its caption; the detail editor follows it
    int EditColumn = 0; // the column whose cell editor was opened last
    bool ClipboardFilled = false;
    ChannelRecord ChannelClipboard;
    ChannelViews views;

    bool ChannelGridOpen() const { return bool(views.reShowGrid); }
    bool ChannelEditOpen() const { return bool(views.SetGridEditData); }
};

} // namespace orvik
