/*
 * Checks the FleetSync value helpers: the option lists, how the own fleet and ID pick list entries
 * and change together, and how the fleet list grid turns stored entries into cell text and typed
 * text back into entries. Stored fleets and IDs are offsets: fleet n shows as 99+n and ID n as
 * 999+n, and 0 means all in the grid. Each list entry carries its own row number, so a row is
 * found by that number among the first FleetSyncListCount slots.
 */
#include "codeplug/defaults.h"
#include "editors/fleetsync_values.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

// Every cell helper takes the all text as an argument, so each language supplies its own word.
const std::string kAll = "All";

FleetSyncSettings own(int16_t fleet, int32_t id) {
    FleetSyncSettings s;
    s.OwnFleet = fleet;
    s.OwnId = id;
    return s;
}

// Fills slots from 0 and counts them as it goes, so entry order is slot order.
CodePlug listOf(std::initializer_list<FleetSyncListEntry> entries) {
    CodePlug plug;
    for (const auto& e : entries)
        plug.FleetSyncList[static_cast<std::size_t>(plug.FleetSyncListCount++)] = e;
    return plug;
}

TEST(FleetSyncValues, ListsHoldTheirRangesBehindABlank) {
    // After the blank entry, fleets run from 100 to 349 and IDs from 1000 to 4999, so entry i
    // shows 99+i or 999+i.
    const auto fleets = OwnFleetEntries();
    const auto ids = OwnIdEntries();
    ASSERT_EQ(fleets.size(), 251u);
    ASSERT_EQ(ids.size(), 4001u);
    EXPECT_EQ(fleets.front(), " ");
    EXPECT_EQ(fleets[1], "100");
    EXPECT_EQ(fleets.back(), "349");
    EXPECT_EQ(ids.front(), " ");
    EXPECT_EQ(ids[1], "1000");
    EXPECT_EQ(ids.back(), "4999");
    EXPECT_EQ(ModulationDelayEntries().size(), 6001u);
    EXPECT_EQ(ModulationDelayEntries().back(), "6000");
    const auto timer = MessageTimerEntries("Off");
    ASSERT_EQ(timer.size(), 301u);
    EXPECT_EQ(timer[0], "Off");
    EXPECT_EQ(timer[1], "1");
    EXPECT_EQ(BaudRateEntries(), (std::vector<std::string>{"1200", "2400"}));
}

// Values a damaged file may hold show no entry and stay as they are.
TEST(FleetSyncValues, StoredValuesPickTheirEntryOrNone) {
    // Fleet 255 and ID 0 pick the blank entry; fleet 0 gets -1, as do values past the list such as
    // fleet 251 or ID 4001.
    const struct {
        int16_t fleet;
        int32_t id;
        int fleetIndex, idIndex;
    } cases[] = {
        {255, 0, 0, 0},      {1, 1, 1, 1},     {250, 4000, 250, 4000}, {0, 0, -1, 0},
        {251, 4001, -1, -1}, {-1, -1, -1, -1}, {254, 2, -1, 2},
    };
    for (const auto& c : cases) {
        const auto s = own(c.fleet, c.id);
        EXPECT_EQ(OwnFleetIndex(s), c.fleetIndex) << c.fleet;
        EXPECT_EQ(OwnIdIndex(s), c.idIndex) << c.id;
    }
    // ListIndexOf returns the value itself when it is a valid index of the list and -1 otherwise.
    EXPECT_EQ(ListIndexOf(400, kModulationDelayEntries), 400);
    EXPECT_EQ(ListIndexOf(6001, kModulationDelayEntries), -1);
    EXPECT_EQ(ListIndexOf(-1, kBaudRateEntries), -1);
    EXPECT_EQ(ListIndexOf(300, kMessageTimerEntries), 300);
}

// Fleet and ID are set together or not at all; either blank entry clears both.
TEST(FleetSyncValues, OwnFleetAndIdTravelTogether) {
    enum Which { Fleet, Id };
    const struct {
        int16_t fleet;
        int32_t id;
        Which which;
        int index;
        int16_t wantFleet;
        int32_t wantId;
    } cases[] = {
        {255, 0, Fleet, 21, 21, 1},     // fleet 120 brings ID 1000
        {21, 1, Fleet, 0, 255, 0},      // the blank fleet clears both
        {255, 0, Id, 5, 1, 5},          // ID 1004 brings fleet 100
        {21, 5, Id, 0, 255, 0},         // the blank ID is there to go back to none
        {21, 5, Fleet, 30, 30, 5},      // a set ID stays
        {21, 5, Id, 4000, 21, 4000},    // a set fleet stays
        {300, 7, Id, 9, 300, 9},        // a damaged fleet stays until it is chosen
        {255, 9000, Fleet, 3, 3, 9000}, // a damaged ID is not the blank entry
    };
    // Fleet entry 21 shows 120 and stores 21; picking one side while the other is unset also sets
    // the other to its first real entry, fleet 1 or ID 1, and only fleet 255 or ID 0 count as
    // unset.
    for (const auto& c : cases) {
        auto s = own(c.fleet, c.id);
        if (c.which == Fleet)
            ChooseOwnFleet(s, c.index);
        else
            ChooseOwnId(s, c.index);
        EXPECT_EQ(s.OwnFleet, c.wantFleet) << c.fleet << "/" << c.id << " -> " << c.index;
        EXPECT_EQ(s.OwnId, c.wantId) << c.fleet << "/" << c.id << " -> " << c.index;
    }
}

TEST(FleetSyncValues, CellTexts) {
    // Fleet 255 shows empty while ID 255 shows 1254, so that stored number means none only in the
    // fleet column.
    const struct {
        FleetColumn column;
        int32_t stored;
        const char* shown;
    } cases[] = {
        {FleetColumn::Fleet, 0, "All"},   {FleetColumn::Fleet, 1, "100"},
        {FleetColumn::Fleet, 250, "349"}, {FleetColumn::Fleet, 255, ""},
        {FleetColumn::Fleet, 300, "399"}, {FleetColumn::Id, 0, "All"},
        {FleetColumn::Id, 1, "1000"},     {FleetColumn::Id, 4000, "4999"},
        {FleetColumn::Id, 255, "1254"}, // an ID, never "none"
    };
    for (const auto& c : cases)
        EXPECT_EQ(FleetCellText(c.column, c.stored, kAll), c.shown) << c.stored;
    EXPECT_EQ(FleetCellText(FleetColumn::Fleet, 0, "所有"), "所有");
}

TEST(FleetSyncValues, TypingIntoACell) {
    const auto F = FleetColumn::Fleet;
    const auto I = FleetColumn::Id;
    // An empty result means the key is refused; a letter that is accepted comes back in upper
    // case.
    const struct {
        FleetColumn column;
        const char* text;
        int kept;
        char typed;
        std::optional<char> result;
    } cases[] = {
        {F, "", 0, 'a', 'A'},     {F, "", 0, '5', '5'},     {F, "", 0, 'b', {}},
        {F, "", 0, '-', {}},      {F, "", 0, ' ', {}},      {F, "A", 1, '1', {}},
        {F, "A", 0, '1', '1'},    {F, "All", 0, 'a', 'A'},  {F, "All", 2, 'A', {}},
        {F, "12", 2, 'A', {}},    {F, "12", 2, '3', '3'},   {F, "123", 3, '4', {}},
        {F, "123", 2, '4', '4'},  {I, "123", 3, '4', '4'},  {I, "1234", 4, '5', {}},
        {I, "1234", 0, '9', '9'}, {F, "所有", 0, '7', '7'}, {F, "所有", 1, '7', {}},
    };
    // A letter is accepted only when nothing is kept, no digit may follow a kept letter or a kept
    // part of the all word, and digits stop at three for a fleet and four for an ID.
    for (const auto& c : cases)
        EXPECT_EQ(FilterFleetCellKey(c.column, c.text, c.kept, c.typed, "所有"), c.result)
            << c.text << " + " << c.typed;
}

TEST(FleetSyncValues, StoringACellConvertsAndClamps) {
    // Typed numbers become offsets clamped to the list range: fleet 50 and 0 become 1, shown as
    // 100, 400 becomes 250, ID 5000 becomes 4000, and 0042 reads as 42 and clamps to ID 1; A or
    // the all word stores 0.
    const struct {
        FleetColumn column;
        const char* typed;
        int16_t fleet;
        int32_t id;
        FleetRowTexts shown;
    } cases[] = {
        {FleetColumn::Fleet, "120", 21, 0, {"120", "All"}},
        {FleetColumn::Fleet, "50", 1, 0, {"100", "All"}},
        {FleetColumn::Fleet, "400", 250, 0, {"349", "All"}},
        {FleetColumn::Fleet, "0", 1, 0, {"100", "All"}},
        {FleetColumn::Fleet, "A", 0, 0, {"All", "All"}},
        {FleetColumn::Fleet, "All", 0, 0, {"All", "All"}},
        {FleetColumn::Id, "999", 0, 1, {"All", "1000"}},
        {FleetColumn::Id, "5000", 0, 4000, {"All", "4999"}},
        {FleetColumn::Id, "1254", 0, 255, {"All", "1254"}},
        {FleetColumn::Id, "0042", 0, 1, {"All", "1000"}},
    };
    for (const auto& c : cases) {
        CodePlug plug;
        // Row 3 has no entry yet, so one is appended, with 0 in the column that was not typed, and
        // that 0 shows as the all text.
        EXPECT_EQ(StoreFleetCell(plug, 3, c.column, c.typed, kAll), FleetEdit::Stored) << c.typed;
        ASSERT_EQ(plug.FleetSyncListCount, 1) << c.typed;
        EXPECT_EQ(plug.FleetSyncList[0], (FleetSyncListEntry{3, c.fleet, c.id})) << c.typed;
        const auto row = FleetRowText(plug, 3, kAll);
        EXPECT_EQ(row.fleet, c.shown.fleet) << c.typed;
        EXPECT_EQ(row.id, c.shown.id) << c.typed;
    }
}

TEST(FleetSyncValues, AnEditKeepsTheOtherColumnOfItsRow) {
    auto plug = listOf({{2, 21, 255}, {5, 255, 7}});
    // ID 1254 is stored as 255 and survives a fleet edit of its row.
    EXPECT_EQ(StoreFleetCell(plug, 2, FleetColumn::Fleet, "130", kAll), FleetEdit::Stored);
    // Fleet 130 is stored as 31 after the 99 offset is removed.
    EXPECT_EQ(plug.FleetSyncList[0], (FleetSyncListEntry{2, 31, 255}));
    EXPECT_EQ(FleetRowText(plug, 2, kAll).id, "1254");
    // A fleet that shows nothing becomes "All" once its row gets an ID.
    EXPECT_EQ(StoreFleetCell(plug, 5, FleetColumn::Id, "2000", kAll), FleetEdit::Stored);
    // ID 2000 is stored as 1001, and the fleet 255 of this row, which shows nothing, is replaced
    // by 0, the all value.
    EXPECT_EQ(plug.FleetSyncList[1], (FleetSyncListEntry{5, 0, 1001}));
    EXPECT_EQ(plug.FleetSyncListCount, 2);
}

TEST(FleetSyncValues, EmptyingACellRemovesItsRowAndMovesTheRestUp) {
    auto plug = listOf({{4, 1, 1}, {1, 2, 2}, {7, 3, 3}});
    // Removing row 4 from slot 0 moves rows 1 and 7 up and resets the freed slot to a default
    // entry.
    EXPECT_EQ(StoreFleetCell(plug, 4, FleetColumn::Id, "", kAll), FleetEdit::Removed);
    EXPECT_EQ(plug.FleetSyncListCount, 2);
    EXPECT_EQ(plug.FleetSyncList[0], (FleetSyncListEntry{1, 2, 2}));
    EXPECT_EQ(plug.FleetSyncList[1], (FleetSyncListEntry{7, 3, 3}));
    EXPECT_EQ(plug.FleetSyncList[2], FleetSyncListEntry{});
    EXPECT_EQ(FleetRowText(plug, 4, kAll).fleet, "");
    // Emptying a row that has no entry reports Unchanged rather than Removed.
    EXPECT_EQ(StoreFleetCell(plug, 4, FleetColumn::Fleet, "", kAll), FleetEdit::Unchanged);
    // Rows fill in the order they are typed.
    EXPECT_EQ(StoreFleetCell(plug, 2, FleetColumn::Fleet, "A", kAll), FleetEdit::Stored);
    // The new row 2 goes into slot 2, right after the two rows left, with fleet 0 because A stores
    // the all value and ID 0 because the row is new.
    EXPECT_EQ(plug.FleetSyncList[2], (FleetSyncListEntry{2, 0, 0}));
}

// Rows and counts from a damaged file never reach outside the grid or the eight slots;
// such entries keep their place and values.
TEST(FleetSyncValues, DamagedRowsAndCountsStayInside) {
    // Row numbers 0, 9 and -3 belong to no grid row, so no row from 1 to kFleetListRows finds
    // them, yet they still take up slots.
    auto plug = listOf({{0, 5, 5}, {9, 6, 6}, {-3, 7, 7}});
    const CodePlug before = plug;
    for (int row = 1; row <= kFleetListRows; ++row)
        EXPECT_EQ(FleetListEntryOfRow(plug, row), -1);
    EXPECT_EQ(FleetListEntryOfRow(plug, 0), -1);
    EXPECT_EQ(FleetListEntryOfRow(plug, 9), -1);
    EXPECT_EQ(StoreFleetCell(plug, 9, FleetColumn::Fleet, "120", kAll), FleetEdit::Unchanged);
    EXPECT_EQ(plug, before);
    // Row 1 is new, so it takes slot 3 after the three damaged entries, which stay as they were.
    EXPECT_EQ(StoreFleetCell(plug, 1, FleetColumn::Fleet, "120", kAll), FleetEdit::Stored);
    EXPECT_EQ(plug.FleetSyncListCount, 4);
    EXPECT_EQ(plug.FleetSyncList[3], (FleetSyncListEntry{1, 21, 0}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(plug.FleetSyncList[i], before.FleetSyncList[i]);

    // A count of exactly 8 and a count past the slots both report ListFull and leave the plug
    // untouched.
    for (const int16_t count : {int16_t{8}, int16_t{40}}) {
        CodePlug full;
        for (auto& e : full.FleetSyncList)
            e = {0, 1, 1};
        full.FleetSyncListCount = count;
        const CodePlug unchanged = full;
        EXPECT_EQ(StoreFleetCell(full, 3, FleetColumn::Fleet, "120", kAll), FleetEdit::ListFull);
        EXPECT_EQ(full, unchanged);
    }
    CodePlug negative;
    // A negative count is read as an empty list, so the first store sets the count to 1.
    negative.FleetSyncListCount = -5;
    EXPECT_EQ(FleetListEntryOfRow(negative, 1), -1);
    EXPECT_EQ(StoreFleetCell(negative, 1, FleetColumn::Id, "1000", kAll), FleetEdit::Stored);
    EXPECT_EQ(negative.FleetSyncListCount, 1);
}

TEST(FleetSyncValues, ATextThatIsNoNumberChangesNothing) {
    auto plug = listOf({{1, 21, 1}});
    const CodePlug before = plug;
    // Only plain digit strings convert; a trailing letter, a sign or a decimal point leaves the
    // plug as it was.
    for (const char* typed : {"12A", "x", "-5", "1.5"})
        EXPECT_EQ(StoreFleetCell(plug, 1, FleetColumn::Fleet, typed, kAll), FleetEdit::Unchanged)
            << typed;
    EXPECT_EQ(plug, before);
}

} // namespace
} // namespace orvik
