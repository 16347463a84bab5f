#pragma once

#include "link/write_run.h"

#include <QString>

namespace orvik {

// The Setting menu's choices of what goes with a write, kept per user and off until chosen.
inline const QString kVerifyAfterWrite = QStringLiteral("VerifyAfterWrite");
inline const QString kBackupBeforeWrite = QStringLiteral("BackupBeforeWrite");

bool WriteOption(const QString& key);
void StoreWriteOption(const QString& key, bool on);

// The stored choices, with backups going to the user's data folder.
WritePlan StoredWritePlan();

} // namespace orvik
