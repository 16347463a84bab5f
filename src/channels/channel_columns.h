#pragma once

namespace orvik {

// The number that names a channel field in every channel operation. 1..9 are also the
// grid's columns; the detail editor uses the rest.
enum ChannelColumn : int {
    kColRxFrequency = 1,
    kColTxFrequency = 2,
    kColRxTone = 3,
    kColTxTone = 4,
    kColTxPower = 5,
    kColScanAdd = 6,
    kColOptSignal = 7,
    kColPttId = 8,
    kColChannelSpacing = 9,
    kColSpUnmute = 10,
    kColBusyLockout = 11,
    kColAutodialMemory = 12,
    kColReserved44 = 13,
    kColReserved48 = 14,
    kColScanAddCheck = 15,
    kColReverse = 16,
    kColTalkAround = 17,
    kColCallRelation = 18,
    kColCall1 = 19,
    kColCall2 = 20,
};

inline constexpr int kPositionsPerGroup = 16;

// The channel number of a grid position: group 1 holds channels 1..16.
inline constexpr int ChannelNumberOf(int group, int position) {
    return (group - 1) * kPositionsPerGroup + position;
}

} // namespace orvik
