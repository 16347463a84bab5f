#pragma once

#include "platform/services.h"

#include <QDate>
#include <QLocale>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace orvik {

// The date in the system locale's short format, as the user sees dates elsewhere on the
// desktop. A form that does not fit the record's 15 plain characters falls back to
// 2026-03-07.
std::string SystemShortDate(std::chrono::year_month_day date);

// A day of Qt's calendar as the core counts days.
std::chrono::year_month_day YearMonthDay(QDate date);

// Where the printed report takes its date and time forms from: the system's, and for a
// Chinese report the Chinese form of them (the system's own when it speaks Chinese).
QLocale ReportLocale(bool chinese);
std::string SystemReportDate(std::chrono::year_month_day date, bool chinese);

// The date a record's date text names: in the system's short form (as SystemShortDate
// wrote it), or year first.
std::optional<std::chrono::year_month_day> SystemReadDate(std::string_view text);

// The core writes and reads dates in the system's forms from here on.
void UseSystemDates(Services& services);

} // namespace orvik
