#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace orvik {

// Record texts are single bytes. Latin-1 maps each byte to one character and back, so a
// text that came from a file or a radio survives being shown and stored again unchanged.
inline QString FromRecordText(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToRecordText(const QString& text) {
    return text.toLatin1().toStdString();
}

} // namespace orvik
