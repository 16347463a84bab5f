#pragma once

#include <QSettings>

namespace orvik {

// The per-user store of what the desktop program remembers between runs.
inline QSettings UserSettings() {
    return QSettings(QStringLiteral("Orvik"), QStringLiteral("Orvik"));
}

} // namespace orvik
