#pragma once

#include "channels/channel_columns.h"
#include "codeplug/codeplug.h"

#include <array>
#include <string>
#include <vector>

// The lists of the channel detail editor as plain values: which entries each list offers
// for a channel and which of them stands for the stored value.
namespace orvik {

struct ChannelWords;

// What one list shows. A value that no entry stands for (FleetSync where only "None" and
// "DTMF" are offered, a lock-out of "Repeater" without a decode tone, a PTT ID beyond the
// list) selects nothing and shows its own text, or nothing when it has no name, so that
// showing it stores nothing and the value stays until the user picks an entry.
struct DetailChoice {
    std::vector<std::string> entries;
    int index = -1;      // the entry standing for the value, -1 for none
    std::string ownText; // shown while index is -1

    bool operator==(const DetailChoice&) const = default;
};

// The entry that reads `shown`, the text of the stored value, if any.
DetailChoice ChoiceByText(std::vector<std::string> entries, std::string shown);

// The lists Combo2(0..11), top to bottom, by the column id each stores.
inline constexpr std::array<int, 12> kDetailListColumns{
    kColRxTone,         kColTxTone,         kColOptSignal,   kColSpUnmute,
    kColTxPower,        kColChannelSpacing, kColBusyLockout, kColPttId,
    kColAutodialMemory, kColCallRelation,   kColCall1,       kColCall2};

// The list of `column` as it shows `rec`. Option signalling offers "None" and "DTMF"; SP
// Unmute offers the plain text of its family, and its two option-signalling texts only
// while the channel has option signalling; Busy Channel Lock-out offers "Off" and
// "Carrier", and "Repeater" only with a decode tone. Encode offers nothing while the
// channel has no TX frequency.
DetailChoice DetailListChoice(const ChannelWords& ctx, int column, const ChannelRecord& rec);

// The value the channel operations take for entry `index` of that list: the entry's text,
// or for the signal relation and the calls the index itself.
std::string DetailListValue(int column, const DetailChoice& choice, int index);

} // namespace orvik
