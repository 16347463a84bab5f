#pragma once

namespace orvik {

// The entry of a list whose stored value is the entry's index: an index outside the list
// shows the first entry (and stores nothing until the user chooses).
inline int ListIndexShown(int stored, int entryCount) {
    return stored >= 0 && stored < entryCount ? stored : 0;
}

} // namespace orvik
