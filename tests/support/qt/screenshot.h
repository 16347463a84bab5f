#pragma once

#include "text/text_table.h"

#include <QString>
#include <QtGlobal>

namespace orvik::test {

// The picture of `stem` in `language` under `dir`, named with the scale it was taken at, as
// the README links them: grid-en-100.png, grid-zh-200.png.
inline QString ScreenshotFile(const QString& dir, const QString& stem, int language) {
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    return QStringLiteral("%1/%2-%3-%4.png")
        .arg(dir, stem, language == kChinese ? QStringLiteral("zh") : QStringLiteral("en"))
        .arg(qRound(scale * 100));
}

} // namespace orvik::test
