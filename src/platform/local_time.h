#pragma once

#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace orvik {

// The wall-clock time where the user is, for names that carry a moment.
std::tm LocalTimeNow();

// 2026-03-07: the date form where no locale is at hand (the command line, tests).
std::string IsoDate(std::chrono::year_month_day d);

// The date a text names in year, month, day order with a four-digit year ("2026-03-07",
// "2026/3/7", "2026.03.07"); nothing for any other text or for no such day.
std::optional<std::chrono::year_month_day> ReadIsoDate(std::string_view text);

} // namespace orvik
