#pragma once

#include "text/text_table.h"

#include <array>

namespace orvik {

// The texts of the channel grid, the channel detail editor and the channel value lists.
// Every value rule compares with the texts of the current language, so the lists here
// are also what a typed or picked entry must match.
struct ChannelTexts {
    // The grid.
    TextTable GridCaption; // followed by " <row>]"
    std::array<TextTable, 11> GridHeadings;
    TextTable GroupLabel;
    TextTable ChannelEditButton;
    TextTable PasteNoRoom;  // %1 channels to paste, %2 the first position, %3 free from there
    TextTable InsertNoRoom; // position 16 holds a channel
    // A cell entry that was stored otherwise than typed (%1 typed, %2 stored, %3 the band),
    // or not at all (%2 what the cell keeps).
    TextTable EntryStored, EntryStoredInBand, EntryRefused;

    // The value lists, in stored-value order.
    TextTable None; // no tone
    std::array<TextTable, 2> TxPower;
    std::array<TextTable, 2> ScanAdd; // "Add" (1), "Del" (0)
    std::array<TextTable, 3> OptSignal;
    std::array<TextTable, 4> PttId;
    std::array<TextTable, 2> ChannelSpacing;
    std::array<TextTable, 3> SpUnmuteCarrier; // without a decode tone
    std::array<TextTable, 3> SpUnmuteTone;    // with one
    std::array<TextTable, 4> BusyLockout;
    std::array<TextTable, 2> CallRelation;
    TextTable CallOff;

    // The detail editor.
    TextTable DetailCaption;
    TextTable ChannelLabel;
    std::array<TextTable, 14> DetailLabels; // Label2(0..13)
    std::array<TextTable, 3> DetailChecks;  // Check1(0..2)
};

void LoadChannelTexts(ChannelTexts& t);

} // namespace orvik
