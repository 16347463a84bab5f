#pragma once

#include "text/text_table.h"

#include <string>
#include <vector>

namespace orvik {

// What a group write says, in the window and on the command line.
struct FleetTexts {
    // Why a radio was refused or failed.
    TextTable OtherModel, OtherVersion, OtherBand;
    TextTable InfoReadFailed, BackupReadFailed, BackupSaveFailed, WriteFailed, WriteStopped;
    TextTable VerifyReadFailed, VerifyDiffers, SelfIdsUsedUp;
    // The result words as the window shows them; the log keeps them in English.
    TextTable Verified, Written, Refused, Failed;
    // The status line.
    TextTable ConnectRadio, ReadingRadio, BackingUpRadio, WritingRadio, VerifyingRadio;
    TextTable RadioDone, Stopping, SessionOver, Summary, LogFailed;
    // The dialog.
    TextTable Title, BackupTo, Browse, VerifyEach, SelfIdFrom, HowMany, UntilStopped, LogFile;
    TextTable Start, Stop, Close, SelfIdInvalid, BusyEditing;
    TextTable ColPosition, ColTime, ColModel, ColBand, ColVersion, ColSerial, ColSelfId, ColBackup,
        ColResult, ColReason;
};

void LoadFleetTexts(FleetTexts& t);

// `t` with %1, %2, ... filled in, in both languages.
TextTable FilledIn(const TextTable& t, const std::vector<std::string>& values);

} // namespace orvik
