#pragma once

#include <chrono>
#include <string>

namespace orvik {

// The date in the system locale's short format, as the user sees dates elsewhere on the
// desktop. A form that does not fit the record's 15 plain characters falls back to
// 2026-03-07.
std::string SystemShortDate(std::chrono::year_month_day date);

} // namespace orvik
