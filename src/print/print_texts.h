#pragma once

#include "text/text_table.h"

#include <array>

namespace orvik {

// Captions of the print list dialog and the fixed texts of the printed report.
struct PrintTexts {
    TextTable Caption;
    std::array<TextTable, 7> Sections; // by check box index
    TextTable SelectAll, ClearAll, Set, Preview;
    TextTable NothingSelected, PrintFailed;
    TextTable Title, Model, Frequency, FileName;
    TextTable ModelCode, ChannelsInUse; // beside the header, on the first page
    TextTable RadioInfoNotRead;
    std::array<TextTable, 3> OnOff; // for the values -1, 0, 1
    TextTable ChannelHeading, FunctionHeading, KeyHeading, ScanHeading, DtmfHeading;
};

void LoadPrintTexts(PrintTexts& t);

// The On/Off text of a stored check value; any value but -1, 0 and 1 has none.
const TextTable& OnOffText(const PrintTexts& t, int value);

} // namespace orvik
