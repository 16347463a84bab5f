#pragma once

#include <ctime>

namespace orvik::test {

// A local time as the clock hook hands it over: `month` 1..12.
inline std::tm LocalMoment(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

} // namespace orvik::test
