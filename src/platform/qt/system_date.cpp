/*
 * Converts between the core's std::chrono dates and Qt's locale date forms, and installs these
 * converters into Services. SystemShortDate falls back to ISO text when the locale form is too
 * long or not plain ASCII. SystemReadDate falls back to ISO parsing when the locale cannot read
 * the text.
 */
#include "platform/qt/system_date.h"

#include "platform/local_time.h"

namespace orvik {
namespace {

constexpr qsizetype kLongestDate = 15; // a Text[16] field followed by its NUL
// A short form with a two-digit year reads "26" as 1926; no radio was made before this.
constexpr int kFirstYear = 1950;

// Accepts only non-empty ASCII text of at most 15 characters; anything else makes SystemShortDate
// write the ISO form instead.
bool fits(const QString& text) {
    if (text.isEmpty() || text.size() > kLongestDate)
        return false;
    for (QChar c : text)
        if (c.unicode() > 127)
            return false;
    return true;
}

QDate toQDate(std::chrono::year_month_day date) {
    return QDate(static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                 static_cast<int>(unsigned(date.day())));
}

} // namespace

std::chrono::year_month_day YearMonthDay(QDate date) {
    return std::chrono::year{date.year()} / static_cast<unsigned>(date.month()) /
           static_cast<unsigned>(date.day());
}

std::string SystemShortDate(std::chrono::year_month_day date) {
    const QString text = QLocale::system().toString(toQDate(date), QLocale::ShortFormat);
    return fits(text) ? text.toStdString() : IsoDate(date);
}

QLocale ReportLocale(bool chinese) {
    const QLocale system = QLocale::system();
    if (!chinese || system.language() == QLocale::Chinese)
        return system;
    return QLocale(QLocale::Chinese, QLocale::China);
}

std::string SystemReportDate(std::chrono::year_month_day date, bool chinese) {
    return ReportLocale(chinese).toString(toQDate(date), QLocale::ShortFormat).toStdString();
}

std::optional<std::chrono::year_month_day> SystemReadDate(std::string_view text) {
    const QLocale system = QLocale::system();
    QDate d = system.toDate(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())),
                            QLocale::ShortFormat);
    if (!d.isValid())
        return ReadIsoDate(text);
    // Only a form without a four-digit year is shifted: a 1926 read from "26" becomes 2026, while
    // a year typed in full stays as it is.
    if (d.year() < kFirstYear && !system.dateFormat(QLocale::ShortFormat).contains("yyyy"))
        d = d.addYears(100);
    return YearMonthDay(d);
}

void UseSystemDates(Services& services) {
    services.shortDate = SystemShortDate;
    services.reportDate = SystemReportDate;
    services.readDate = SystemReadDate;
}

} // namespace orvik
