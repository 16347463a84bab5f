/*
 * Works out the detail editor's list contents for one channel: which entries a list offers, which
 * entry stands for the stored value, and what value a picked entry gives back. DetailListChoice
 * first trims the column's full choice list according to the channel's other fields, then looks
 * for the cell's shown text among the entries that are left. DetailListValue turns a pick back
 * into the text or number that the channel operations store.
 */
#include "channels/detail_lists.h"

#include "channels/channel_cell_text.h"
#include "channels/channel_scope.h"

#include <algorithm>

namespace orvik {
namespace {

// Keeps at most the first n entries; a shorter list is returned whole.
std::vector<std::string> firstOf(std::vector<std::string> list, std::size_t n) {
    list.resize(std::min(n, list.size()));
    return list;
}

std::vector<std::string> offeredEntries(const ChannelWords& ctx, int column,
                                        const ChannelRecord& rec) {
    auto list = ChannelChoiceList(ctx, column, rec);
    switch (column) {
    case kColTxTone:
        return HasTxFrequency(rec) ? list : std::vector<std::string>{};
    case kColOptSignal:
        return firstOf(std::move(list), 2);
    case kColSpUnmute:
        // Without option signalling only the plain entry is offered; with option signalling all
        // three are offered.
        return firstOf(std::move(list), rec.OptSignal != 0 ? 3 : 1);
    case kColBusyLockout:
        // Any RX tone other than "FFFF" counts here as a decode tone and adds the third entry.
        return firstOf(std::move(list), rec.RxTone.value() != "FFFF" ? 3 : 2);
    default:
        return list;
    }
}

} // namespace

DetailChoice ChoiceByText(std::vector<std::string> entries, std::string shown) {
    DetailChoice choice{std::move(entries), -1, {}};
    const auto it = std::find(choice.entries.begin(), choice.entries.end(), shown);
    // An empty shown text never selects an entry, even when the list holds an empty entry. For
    // example, "FleetSync" shown against {"None", "DTMF"} gives index -1 with ownText "FleetSync",
    // so the list shows that text and selects nothing.
    if (!shown.empty() && it != choice.entries.end())
        choice.index = static_cast<int>(it - choice.entries.begin());
    else
        choice.ownText = std::move(shown);
    return choice;
}

DetailChoice DetailListChoice(const ChannelWords& ctx, int column, const ChannelRecord& rec) {
    auto entries = offeredEntries(ctx, column, rec);
    // A list that offers nothing, such as Encode without a TX frequency, gives a default choice:
    // no entries and index -1.
    if (entries.empty())
        return {};
    return ChoiceByText(std::move(entries), ChannelCellText(ctx, column, rec));
}

std::string DetailListValue(int column, const DetailChoice& choice, int index) {
    // Any index outside the entries, including -1 for no pick, gives an empty string.
    if (index < 0 || index >= static_cast<int>(choice.entries.size()))
        return {};
    // These three columns store the entry's position as text, so entry 1 gives "1"; every other
    // column stores the entry's own text.
    if (column == kColCallRelation || column == kColCall1 || column == kColCall2)
        return std::to_string(index);
    return choice.entries[static_cast<std::size_t>(index)];
}

} // namespace orvik
