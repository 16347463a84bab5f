#pragma once

#include "codeplug/codeplug.h"

#include <string>
#include <string_view>

namespace orvik {

struct ChannelScope;
struct ChannelWords;

// What an edit did to the document.
enum class CellEdit { Ignored, Changed, Created, Removed };

// The one way an editor changes a channel. A frequency entry is clamped into the band
// (with the range warning) before it is stored; an RX entry on an empty position creates
// the channel and an empty one removes it; any other edit of an empty position is
// ignored. Afterwards every open window is told, so each shows what was stored, also when
// the entry was ignored or clamped.
CellEdit EditChannelCell(const ChannelScope& ctx, int group, int position, int column,
                         std::string_view value);

// The field rules: stores `value`, a text of the current language, into one field and
// keeps the fields that depend on it consistent.
void SetChannelField(const ChannelWords& ctx, ChannelRecord& rec, int column,
                     std::string_view value);

// A new channel with the default settings and `rxText` (already fit to store) as its RX
// and TX frequency. CreateChannel also brings the scan priority channels in line;
// AppendChannel leaves that to its caller, which adds many at once. Both do nothing when
// all entries are in use, and give the new entry index 1..16 (0 when nothing was added).
int CreateChannel(const ChannelScope& ctx, int group, int position, std::string_view rxText);
int AppendChannel(const ChannelScope& ctx, int channelNumber, std::string_view rxText);

// Removes entry `index` (1..ChannelCount), moving the following entries one place forward,
// and brings the scan priority channels in line.
void RemoveChannelAt(const ChannelScope& ctx, int index);

// The record of a channel number in the working copy, or nullptr.
ChannelRecord* FindChannel(const ChannelScope& ctx, int channelNumber);

} // namespace orvik
