/*
 * Formats a date for a record's text field in the system locale's short format, and uses IsoDate
 * instead when the local form is empty, longer than 15 characters or not plain ASCII.
 */
#include "shell/qt/system_date.h"

#include "codeplug/radio_info.h"

#include <QDate>
#include <QLocale>

namespace orvik {
namespace {

constexpr qsizetype kLongestDate = 15; // a Text[16] field followed by its NUL

bool fits(const QString& text) {
    if (text.isEmpty() || text.size() > kLongestDate)
        return false;
    // Any character above 127 rejects the local form.
    for (QChar c : text)
        if (c.unicode() > 127)
            return false;
    return true;
}

} // namespace

std::string SystemShortDate(std::chrono::year_month_day date) {
    const QDate d(static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                  static_cast<int>(unsigned(date.day())));
    const QString text = QLocale::system().toString(d, QLocale::ShortFormat);
    return fits(text) ? text.toStdString() : IsoDate(date);
}

} // namespace orvik
