#pragma once

#include "text/text_table.h"

#include <array>

namespace orvik {

// Captions of the scan settings window.
struct ScanTexts {
    TextTable Caption;
    TextTable Priority, LookBackTimeA, LookBackTimeB, RevertChannel, DropoutDelayTime, TxDwellTime,
        PriorityChannel;
    std::array<TextTable, 3> PriorityEntries; // None, Fixd, Selected
    std::array<TextTable, 4> RevertEntries;   // by revert code 0..3
};

// Captions of the DTMF window, and the texts of the settings it keeps but does not show.
struct DtmfTexts {
    TextTable Caption;
    TextTable EncodeTab, DecodeTab, AutodialTab;
    TextTable DtmfSpeed, FirstDigitDelay, DCodeAssignment, StarHashTone, FirstDigitTime,
        DtmfSideTone, BeginOfTx, EndOfTx;
    TextTable SelfId, GroupCode, AutoResetTimer, DecodingResponse, Stun, Kill;
    TextTable MemoryNumberHeader, MemoryDigitsHeader;
    TextTable Off, DCode, Seconds;
    std::array<TextTable, 4> DecodingResponses;
    std::array<TextTable, 3> CallAlerts;
    std::array<TextTable, 2> StunTypes;
    std::array<TextTable, 4> PttIds;
};

void LoadScanTexts(ScanTexts& t);
void LoadDtmfTexts(DtmfTexts& t);

} // namespace orvik
