#pragma once

#include "link/fleet_texts.h"
#include "text/text_table.h"

namespace orvik {

// What a write with a backup before it or a verify after it reports.
struct WriteRunTexts {
    TextTable BackupKept;
    TextTable BackupReadFailed;
    TextTable BackupSaveFailed;
    TextTable VerifyMatched;
    TextTable VerifyDiffers;
    TextTable VerifyReadFailed;
    TextTable CancelledBeforeWrite, VerifyCancelled;
    TextTable BackupProgressCaption, VerifyProgressCaption;
    // The radio's factory test block in a write of test mode.
    TextTable ReplaceTestDataQuestion;
    TextTable TestBlockKeptFromOtherRadio;
    TextTable TestBlockKept;
    TextTable TestBlockReplaced;
    FleetTexts fleet; // a write into one radio after another
};

void LoadWriteRunTexts(WriteRunTexts& t);

} // namespace orvik
