#pragma once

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
};

void LoadWriteRunTexts(WriteRunTexts& t);

} // namespace orvik
