#pragma once

#include "text/text_table.h"

#include <array>
#include <string>
#include <vector>

namespace orvik {

// What a channel import tells the user: why a file cannot be used at all, and why a row
// was left out. %1, %2, ... stand for the values named in each text.
struct CsvTexts {
    TextTable RowRejected; // %1 line number, %2 reason
    TextTable NotText, UnclosedQuote, NoHeader, NoColumn;
    TextTable BadLocation, DuplicateLocation, NoRoom;
    TextTable BadFrequency, TooFine, RxOutOfBand, BadOffset, TxOutOfBand;
    TextTable BadDuplex, BadToneMode, BadCrossMode, BadTone, BadDcsCode, BadPolarity;
    TextTable BadMode, BadPower, BadSkip;
    TextTable Imported; // %1 channels imported, %2 rows rejected
    // The File menu's import and export.
    TextTable FileFilter;
    TextTable TooLarge;        // %1 file
    TextTable CannotWrite;     // %1 file, %2 reason
    TextTable Exported;        // %1 channel count, %2 file
    TextTable NothingImported; // the document is as it was
    TextTable MoreRows;        // %1 rows not listed
    TextTable NamesDropped;    // said once when a file's rows carry names or comments
    // The import windows: where from, which rows of a long plan, and what will come in.
    TextTable ImportTitle, ImportFrom, FromFile;
    TextTable PlanSummary; // %1 channel count, %2 lowest, %3 highest frequency
    TextTable PickTitle, PickHint, FirstPosition;
    std::array<TextTable, 3> PickHeaders; // a plan's location, name and frequency
    TextTable PreviewTitle, PreviewChannels, PreviewRefused; // %1 count
    std::array<TextTable, 7> PreviewHeaders;
    TextTable NoTx;
};

void LoadCsvTexts(CsvTexts& t);

} // namespace orvik
