/*
 * Keeps the batch editor's twenty edit-item flags. It holds a fixed set of defaults, a table tying
 * each item to its check box, and loading and saving the flags as one raw twenty-byte record.
 * Loading starts from the defaults, takes the file's bytes only when the length matches, and then
 * clears the items that never take part.
 */
#include "channels/batch_items.h"

#include "platform/file_io.h"

#include <algorithm>

namespace orvik {
namespace {

// Indexed by item. Boxes 4 and 5 appear nowhere, so ItemOfCheckBox gives -1 for them; item 11 sits
// on box 12, item 10 on box 13, and item 12 on box 21.
constexpr std::array<int, kBatchItemCount> kBoxOfItem{0,  1,  2,  3,  6,  7,  8,  9,  10, 11,
                                                      13, 12, 21, 14, 15, 16, 17, 18, 19, 20};

} // namespace

BatchItems DefaultBatchItems() {
    BatchItems items{};
    // Eleven items are ticked by default; kItemReverseTalkAround is not among them, while
    // kItemTalkAround and kItemReverse are.
    for (const int item :
         {kItemRx, kItemTx, kItemDecode, kItemEncode, kItemTxPower, kItemPttId, kItemSpacing,
          kItemBusyLockout, kItemScanAdd, kItemTalkAround, kItemReverse})
        items[static_cast<std::size_t>(item)] = 1;
    return items;
}

int CheckBoxOfItem(int item) {
    return item >= 0 && item < kBatchItemCount ? kBoxOfItem[static_cast<std::size_t>(item)] : -1;
}

int ItemOfCheckBox(int box) {
    const auto* found = std::find(kBoxOfItem.begin(), kBoxOfItem.end(), box);
    return found == kBoxOfItem.end() ? -1 : static_cast<int>(found - kBoxOfItem.begin());
}

bool IsItemOffered(int item) {
    // Expects an item in 0..19, since it indexes the array directly; an offered item is one the
    // defaults tick.
    return DefaultBatchItems()[static_cast<std::size_t>(item)] == 1;
}

BatchItems LoadBatchItems(const ProgramFolder& folder, bool repairFile) {
    BatchItems items = DefaultBatchItems();
    const auto bytes = ReadFileBytes(folder / kBatchFileName, std::tuple_size_v<BatchItems>);
    if (bytes && bytes->size() == items.size())
        std::transform(bytes->begin(), bytes->end(), items.begin(),
                       [](uint8_t b) { return uint8_t(b != 0); });
    else if (repairFile)
        SaveBatchItems(folder, items);
    // Cleared after the file is read, so these flags stay in memory only and a later save writes
    // them as zero.
    for (const int item : {kItemOptSignal, kItemSignalRelation, kItemCall1, kItemCall2})
        items[static_cast<std::size_t>(item)] = 0;
    return items;
}

bool SaveBatchItems(const ProgramFolder& folder, const BatchItems& items) {
    return WriteFileWhole(folder / kBatchFileName, items);
}

} // namespace orvik
