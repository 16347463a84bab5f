/*
 * Converts FleetSync values between the code plug's stored numbers and the lists and grid cells
 * the editor shows. In the own fleet and own ID lists the entry index equals the stored value,
 * with a blank at 0 for none. The Choose functions keep fleet and ID either both set or both none.
 * Grid rows 1..8 map to packed FleetSyncList entries through ListRow. FilterFleetCellKey screens
 * each keystroke, and StoreFleetCell parses and clamps the finished text, then adds, changes or
 * removes the row's entry.
 */
#include "editors/fleetsync_values.h"

#include <algorithm>
#include <charconv>

namespace orvik {
namespace {

// Stored value is shown value minus offset: fleet 349 is 250, ID 1000 is 1, and ID 4999 is 4000.
constexpr int kFleetOffset = kFleetFirst - 1; // fleet 100 is stored as 1
constexpr int kIdOffset = kIdFirst - 1;
constexpr int kFleets = kFleetLast - kFleetOffset; // 250
constexpr int kIds = kIdLast - kIdOffset;          // 4000

// Appends first..last after any entries passed in, so a leading blank or Off sits at index 0 and
// number n at index n - first + 1. In the own fleet list, entry 1 is fleet 100, which matches its
// stored value 1.
std::vector<std::string> numbers(int first, int last, std::vector<std::string> entries = {}) {
    entries.reserve(entries.size() + static_cast<std::size_t>(last - first + 1));
    for (int n = first; n <= last; ++n)
        entries.push_back(std::to_string(n));
    return entries;
}

int offsetOf(FleetColumn column) {
    return column == FleetColumn::Fleet ? kFleetOffset : kIdOffset;
}

// These are the digit counts of the largest fleet, 349, and the largest ID, 4999.
std::size_t maxDigits(FleetColumn column) {
    return column == FleetColumn::Fleet ? 3 : 4;
}

// Accepts the short form and the English form as well as the localized text.
bool isAllText(std::string_view text, const std::string& allText) {
    return text == "A" || text == "All" || text == allText;
}

// Signs, spaces and other non-digits are refused before parsing. A number too large for long fails
// in from_chars and gives nothing.
std::optional<long> wholeNumber(std::string_view text) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Entries in use; a count from a damaged file never reaches past the eight slots.
int usedEntries(const CodePlug& plug) {
    return std::clamp<int>(plug.FleetSyncListCount, 0, kMaxFleetSyncEntries);
}

} // namespace

std::vector<std::string> OwnFleetEntries() {
    return numbers(kFleetFirst, kFleetLast, {" "});
}

std::vector<std::string> OwnIdEntries() {
    return numbers(kIdFirst, kIdLast, {" "});
}

std::vector<std::string> BaudRateEntries() {
    return {"1200", "2400"};
}

std::vector<std::string> ModulationDelayEntries() {
    return numbers(0, kModulationDelayEntries - 1);
}

std::vector<std::string> MessageTimerEntries(const std::string& offText) {
    // Entry 0 is the off text and entry n is n seconds, up to 300.
    return numbers(1, kMessageTimerEntries - 1, {offText});
}

int OwnFleetIndex(const FleetSyncSettings& s) {
    // 255 shows the blank entry and 1..250 is its own index. Anything else, including 0, has no
    // entry.
    if (s.OwnFleet == kNoOwnFleet)
        return 0;
    return s.OwnFleet >= 1 && s.OwnFleet <= kFleets ? s.OwnFleet : -1;
}

int OwnIdIndex(const FleetSyncSettings& s) {
    // Here none is 0, which shows the blank; the own fleet uses 255 for none instead.
    return s.OwnId >= 0 && s.OwnId <= kIds ? static_cast<int>(s.OwnId) : -1;
}

int ListIndexOf(int32_t value, int entries) {
    return value >= 0 && value < entries ? static_cast<int>(value) : -1;
}

void ChooseOwnFleet(FleetSyncSettings& s, int index) {
    if (index == 0) {
        s.OwnFleet = kNoOwnFleet;
        s.OwnId = 0;
        return;
    }
    if (index < 1 || index > kFleets)
        return;
    // An index outside 1..250 changed nothing above. An ID of none becomes 1 (ID 1000), so the
    // pair is set together.
    if (s.OwnId == 0)
        s.OwnId = 1;
    s.OwnFleet = static_cast<int16_t>(index);
}

void ChooseOwnId(FleetSyncSettings& s, int index) {
    if (index == 0) {
        s.OwnFleet = kNoOwnFleet;
        s.OwnId = 0;
        return;
    }
    if (index < 1 || index > kIds)
        return;
    // A fleet of none becomes 1 (fleet 100), so the pair is set together.
    if (s.OwnFleet == kNoOwnFleet)
        s.OwnFleet = 1;
    s.OwnId = index;
}

std::string FleetCellText(FleetColumn column, int32_t stored, const std::string& allText) {
    // 0 is All in both columns. For example, a fleet stored as 5 shows 104, and an ID stored as
    // 255 shows 1254.
    if (stored == 0)
        return allText;
    if (column == FleetColumn::Fleet && stored == kNoListFleet)
        return {};
    return std::to_string(static_cast<long long>(stored) + offsetOf(column));
}

std::optional<char> FilterFleetCellKey(FleetColumn column, std::string_view text, int keptChars,
                                       char ch, const std::string& allText) {
    if (ch == 'a')
        ch = 'A';
    const bool digit = ch >= '0' && ch <= '9';
    if (!digit && ch != 'A')
        return std::nullopt;
    // Over an All text a key gets in only when it replaces the whole text. For example, "All"
    // fully selected takes a typed 2, but with one character kept it refuses it.
    if (isAllText(text, allText))
        return keptChars == 0 ? std::optional<char>(ch) : std::nullopt;
    if (text.empty())
        return ch;
    // Inside a number 'A' is refused. A digit is refused once the kept characters reach 3 (fleet)
    // or 4 (ID), so fleet "123" with nothing selected refuses a fourth digit.
    if (ch == 'A' || keptChars >= static_cast<int>(maxDigits(column)))
        return std::nullopt;
    return ch;
}

int FleetListEntryOfRow(const CodePlug& plug, int row) {
    if (row < 1 || row > kFleetListRows)
        return -1;
    // The first used entry with that row wins.
    for (int i = 0; i < usedEntries(plug); ++i)
        if (plug.FleetSyncList[static_cast<std::size_t>(i)].ListRow == row)
            return i;
    return -1;
}

FleetRowTexts FleetRowText(const CodePlug& plug, int row, const std::string& allText) {
    const int entry = FleetListEntryOfRow(plug, row);
    // A row without an entry shows two empty cells.
    if (entry < 0)
        return {};
    const auto& e = plug.FleetSyncList[static_cast<std::size_t>(entry)];
    return {FleetCellText(FleetColumn::Fleet, e.ListFleet, allText),
            FleetCellText(FleetColumn::Id, e.ListId, allText)};
}

FleetEdit StoreFleetCell(CodePlug& plug, int row, FleetColumn column, std::string_view typed,
                         const std::string& allText) {
    if (row < 1 || row > kFleetListRows)
        return FleetEdit::Unchanged;
    int entry = FleetListEntryOfRow(plug, row);
    // An empty text removes the entry. Later entries shift down one, the freed last slot is reset,
    // and the used entries stay packed.
    if (typed.empty()) {
        if (entry < 0)
            return FleetEdit::Unchanged;
        const int used = usedEntries(plug);
        auto& list = plug.FleetSyncList;
        std::move(list.begin() + entry + 1, list.begin() + used, list.begin() + entry);
        list[static_cast<std::size_t>(used - 1)] = FleetSyncListEntry{};
        plug.FleetSyncListCount = static_cast<int16_t>(used - 1);
        return FleetEdit::Removed;
    }

    int32_t value = 0;
    if (!isAllText(typed, allText)) {
        const auto number = wholeNumber(typed);
        if (!number)
            return FleetEdit::Unchanged;
        const long first = column == FleetColumn::Fleet ? kFleetFirst : kIdFirst;
        const long last = column == FleetColumn::Fleet ? kFleetLast : kIdLast;
        // Out-of-range numbers are clamped rather than refused: fleet "50" stores 1 (fleet 100),
        // and ID "9999" stores 4000 (ID 4999).
        value = static_cast<int32_t>(std::clamp(*number, first, last) - offsetOf(column));
    }

    if (entry < 0) {
        const int used = usedEntries(plug);
        // With all eight slots used, a new row is refused before anything changes.
        if (used == kMaxFleetSyncEntries)
            return FleetEdit::ListFull;
        entry = used;
        // A new entry starts with 0 (All) in both columns; the typed column is overwritten below.
        plug.FleetSyncList[static_cast<std::size_t>(entry)] =
            FleetSyncListEntry{static_cast<int16_t>(row), 0, 0};
        plug.FleetSyncListCount = static_cast<int16_t>(used + 1);
    }
    auto& e = plug.FleetSyncList[static_cast<std::size_t>(entry)];
    if (column == FleetColumn::Fleet) {
        e.ListFleet = static_cast<int16_t>(value);
    } else {
        e.ListId = value;
        // Typing an ID into a row whose fleet shows nothing turns that fleet into All, so the row
        // shows two values.
        if (e.ListFleet == kNoListFleet)
            e.ListFleet = 0;
    }
    return FleetEdit::Stored;
}

} // namespace orvik
