#pragma once

#include "platform/program_folder.h"

#include <array>
#include <cstdint>

// The batch editor's edit items: which settings take part in a batch edit. Twenty flag
// bytes, kept in "BatchFun.ini" in the program folder in this order.
namespace orvik {

inline constexpr int kBatchItemCount = 20;
using BatchItems = std::array<uint8_t, kBatchItemCount>;

enum BatchItem : int {
    kItemRx = 0,
    kItemTx = 1,
    kItemDecode = 2,
    kItemEncode = 3,
    kItemTxPower = 4,
    kItemOptSignal = 5,
    kItemPttId = 6,
    kItemSpacing = 7,
    kItemBusyLockout = 8,
    kItemReverseTalkAround = 9,
    kItemSignalRelation = 10,
    kItemCall1 = 11,
    kItemCall2 = 12,
    kItemScanAdd = 13,
    kItemScramble = 14,
    kItemTxInhibit = 15,
    kItemTalkAround = 16,
    kItemReverse = 17,
    kItemWhisper = 18,
    kItemCompander = 19,
};

inline constexpr char kBatchFileName[] = "BatchFun.ini";
inline constexpr int kBatchCheckBoxes = 22; // Check2(0..21)

BatchItems DefaultBatchItems();

// The check box Check2(n) of each item, and the item of each box (-1 for the channel name
// and own ID boxes, which stand for no item).
int CheckBoxOfItem(int item);
int ItemOfCheckBox(int box);
// Items the dialog offers; the others are never ticked and never applied.
bool IsItemOffered(int item);

// Start-up: the file's flags, any non-zero byte counting as ticked. A file that is missing
// or is not exactly twenty bytes gives the defaults, written back as a new file unless
// `repairFile` is false (a command that only looks writes nothing). Items that never take
// part are cleared in memory, not in the file.
BatchItems LoadBatchItems(const ProgramFolder& folder, bool repairFile = true);
// The whole record, after every change of an edit-item box.
bool SaveBatchItems(const ProgramFolder& folder, const BatchItems& items);

} // namespace orvik
