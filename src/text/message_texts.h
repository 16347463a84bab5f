#pragma once

#include "text/text_table.h"

namespace orvik {

// Messages that several windows and the core share.
struct MessageTexts {
    TextTable OneChannelNeeded;
    TextTable AllDataCleared;
    TextTable DataFile;
    TextTable FileError;
    TextTable FileVersionError;
    // The second line of a file message: the path (%1) and why it could not be used.
    TextTable FileNotFound;
    TextTable FileIsFolder;
    TextTable FileNotRegular;
    TextTable FileDenied;
    TextTable FileDiskFull;
    TextTable FileOtherCause; // %2: the system's own words
    TextTable FileWrongSize;  // %2: the file's size, %3: the size of a data file
    TextTable FileDamaged;
    TextTable FileCompanionIsItself;
    TextTable FileCompanionMissing; // %1 data file, %2 the companion's name
    TextTable CannotOpenPort;
    TextTable ReadConfirm;
    TextTable WriteConfirm;
    TextTable FileModified;
    TextTable FileOverwrite;
    TextTable CheckConnection;
    TextTable ReadCompleted;  // completion message, read variant
    TextTable WriteCompleted; // completion message, write variant
    TextTable ModelTypeWrong;
    TextTable BandDifferent;
    // The second line of BandDifferent: the radio's band (%1) and the document's (%2).
    TextTable BandDifferentWhy;
    TextTable FrequencyDataCleared;
    TextTable Ok;
    TextTable Cancel;
    TextTable Yes;
    TextTable No;
    TextTable Retry;
    TextTable TryAgain;
    TextTable Warning;
    TextTable InvalidData;
    TextTable Close, Help; // every editor's two buttons
    TextTable FrequencyOutOfRange;
    TextTable BandLimits; // the range message's second line; %1 the band
    TextTable RadioKilled;
    TextTable RadioStunned;
    TextTable WriteIncomplete;
    TextTable PortPermissionHint;
    // The second line of CannotOpenPort: the port (%1) and why it did not open.
    TextTable PortNotFound;
    TextTable PortBusy;
    TextTable PortDenied;
    TextTable PortOtherError; // %2: the system's own words
    TextTable PortNotChosen;
    TextTable ReadProgressCaption;
    TextTable WriteProgressCaption;
    TextTable ProgressLabel;
    // The status bar after a transfer: what came of it; %1 is the time it ended.
    TextTable ReadCancelled;
    TextTable ReadNotFinished;
    TextTable ReadDone;
    TextTable WrittenAt;
    TextTable WrittenVerifiedAt;
    TextTable WrittenDiffersAt;
    TextTable WriteNotFinished;
    TextTable NothingWritten;
    // A write the user stopped: what the radio holds now, and what may be done about it.
    TextTable WriteCancelled;
    TextTable WriteAgain;
    TextTable WriteBackupBack; // %1: the backup file
};

void LoadMessageTable(MessageTexts& t);

} // namespace orvik
