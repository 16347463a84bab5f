#pragma once

#include "codeplug/codeplug.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// FleetSync numbers as the user sees them and as the code plug keeps them: a fleet is
// 100..349 stored as 1..250, an ID 1000..4999 stored as 1..4000. None of it goes to the
// radio; it lives in the document and its data file only.
namespace orvik {

inline constexpr int kFleetFirst = 100;
inline constexpr int kFleetLast = 349;
inline constexpr int kIdFirst = 1000;
inline constexpr int kIdLast = 4999;
inline constexpr int16_t kNoOwnFleet = 255;
// In the fleet list a stored 255 is "no fleet". Fleets stop at 250, so this reading
// belongs to the fleet column alone: ID 1254 is also stored as 255.
inline constexpr int kNoListFleet = 255;

inline constexpr int kModulationDelayEntries = 6001; // 0..6000 ms
inline constexpr int kMessageTimerEntries = 301;     // Off, 1..300 s
inline constexpr int kBaudRateEntries = 2;

// --- The FleetSync tab ----------------------------------------------------------------

// Entry 0 is a blank (one space) for "none", then the fleets or IDs in order. The blank
// stays, so that a user who chose a fleet can go back to none.
std::vector<std::string> OwnFleetEntries();
std::vector<std::string> OwnIdEntries();
std::vector<std::string> BaudRateEntries();
std::vector<std::string> ModulationDelayEntries();
std::vector<std::string> MessageTimerEntries(const std::string& offText);

// The entry that shows a stored value, or -1 when no entry can (a value from a damaged
// file, which is then kept as it is until the user chooses another).
int OwnFleetIndex(const FleetSyncSettings& s);
int OwnIdIndex(const FleetSyncSettings& s);
int ListIndexOf(int32_t value, int entries);

// The user chose entry `index` of the own fleet or own ID list. The two are set together
// or not at all: a fleet chosen while the ID is none brings ID 1000 with it, an ID chosen
// while the fleet is none brings fleet 100, and the blank entry of either clears both.
void ChooseOwnFleet(FleetSyncSettings& s, int index);
void ChooseOwnId(FleetSyncSettings& s, int index);

// --- The fleet list -------------------------------------------------------------------

enum class FleetColumn { Fleet = 1, Id = 2 };
inline constexpr int kFleetListRows = 8;

// What a cell shows for a stored value: the number, `allText` for 0, nothing for a fleet
// stored as 255. A value outside the range is shown as the number it stands for.
std::string FleetCellText(FleetColumn column, int32_t stored, const std::string& allText);

// Typing a printable `ch` into a cell's edit box that holds `text`, of which `keptChars`
// characters lie outside the selection: the character that goes in, or nothing when it is
// refused. Only digits and "A" ("a" becomes "A") get in; over "A" or "All" only when they
// replace the whole text, "A" never into a number, and digits up to three (fleet) or four
// (ID).
std::optional<char> FilterFleetCellKey(FleetColumn column, std::string_view text, int keptChars,
                                       char ch, const std::string& allText);

// The list entry of grid row 1..8, as an index into FleetSyncList, or -1. Entries beyond
// the count, and rows outside 1..8 from a damaged file, belong to no row.
int FleetListEntryOfRow(const CodePlug& plug, int row);

struct FleetRowTexts {
    std::string fleet, id;
};
FleetRowTexts FleetRowText(const CodePlug& plug, int row, const std::string& allText);

enum class FleetEdit { Stored, Removed, Unchanged, ListFull };

// Stores the text typed into the cell (row, column): "A" or "All" means all (0), a number
// is brought into the column's range, an empty text removes the row's entry. A new entry
// takes "All" for the other column; an existing one keeps its other value, except that a
// fleet showing nothing becomes "All". A text that is none of these changes nothing.
FleetEdit StoreFleetCell(CodePlug& plug, int row, FleetColumn column, std::string_view typed,
                         const std::string& allText);

} // namespace orvik
