/*
 * Reads and writes the Setting menu's write choices under the Settings/ group of the per-user
 * settings, and turns them into a WritePlan.
 */
#include "shell/qt/write_options.h"

#include "shell/qt/user_settings.h"

#include <QStandardPaths>

namespace orvik {

bool WriteOption(const QString& key) {
    return UserSettings().value(QStringLiteral("Settings/") + key, false).toBool();
}

void StoreWriteOption(const QString& key, bool on) {
    UserSettings().setValue(QStringLiteral("Settings/") + key, on);
}

WritePlan StoredWritePlan() {
    WritePlan plan;
    plan.verify = WriteOption(kVerifyAfterWrite);
    plan.backup = WriteOption(kBackupBeforeWrite);
    // The backup folder is set only when backups are on; otherwise it keeps WritePlan's default.
    if (plan.backup)
        plan.backupFolder =
            std::filesystem::path(
                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()) /
            "backups";
    return plan;
}

} // namespace orvik
