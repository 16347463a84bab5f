#pragma once

#include <chrono>
#include <ctime>
#include <string>

namespace orvik {

// The wall-clock time where the user is, for names that carry a moment.
std::tm LocalTimeNow();

// 2026-03-07: the date form where no locale is at hand (the command line, tests).
std::string IsoDate(std::chrono::year_month_day d);

} // namespace orvik
