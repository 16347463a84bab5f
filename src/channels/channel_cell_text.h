#pragma once

#include "codeplug/codeplug.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvik {

struct ChannelWords;

// The shown text of one field of a channel by column id, in the current language. A stored
// value that its list has no entry for shows an empty text; the record is never changed.
// Frequencies (ids 1, 2) show as "000.00000", or empty when there is none.
std::string ChannelCellText(const ChannelWords& ctx, int column, const ChannelRecord& rec);

// What the grid shows in column 1..9: as ChannelCellText, except that the encode cell
// stays blank while the channel has no TX frequency.
std::string GridCellText(const ChannelWords& ctx, int column, const ChannelRecord& rec);

// The entries a list offers for a field, in stored-value order (ids 3..12, 18..20). The
// SP Unmute family follows the record's decode tone; every other list ignores the record.
std::vector<std::string> ChannelChoiceList(const ChannelWords& ctx, int column,
                                           const ChannelRecord& rec = {});

bool HasTxFrequency(const ChannelRecord& rec);

// The tone code a typed or picked tone name stands for, or an empty text when it names no
// tone. A name shaped like a DCS code but not in the list names no tone either: storing
// the first code of its polarity would program a code nobody chose.
std::string ChannelToneCode(const ChannelWords& ctx, std::string_view name);

} // namespace orvik
