/*
 * Supplies the user's current local calendar time and turns dates into, and back from,
 * year-month-day text. The reader takes three numeric parts joined by '-', '/' or '.' and checks
 * how many digits each has, then leaves it to the chrono calendar to reject days that do not
 * exist.
 */
#include "platform/local_time.h"

#include <charconv>
#include <cstdio>

namespace orvik {

std::tm LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string IsoDate(std::chrono::year_month_day d) {
    char buf[16];
    // The year modulo 10000 keeps it to at most four digits, so the text fits the buffer; year
    // 2026, month 3, day 7 prints as "2026-03-07".
    std::snprintf(buf, sizeof buf, "%d-%02u-%02u", static_cast<int>(d.year()) % 10000,
                  static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
    return buf;
}

std::optional<std::chrono::year_month_day> ReadIsoDate(std::string_view text) {
    int parts[3] = {};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (at == end || (*at != '-' && *at != '/' && *at != '.'))
                return std::nullopt;
            ++at;
        }
        const auto [next, ec] = std::from_chars(at, end, parts[i]);
        const auto digits = next - at;
        // The year needs exactly four digits, month and day one or two: "2026/3/7" passes,
        // "26-03-07" and "2026-003-07" fail.
        if (ec != std::errc() || digits > (i == 0 ? 4 : 2) || (i == 0 && digits != 4))
            return std::nullopt;
        at = next;
    }
    // Anything after the day, such as a time, rejects the whole text.
    if (at != end)
        return std::nullopt;
    const std::chrono::year_month_day d{std::chrono::year{parts[0]},
                                        std::chrono::month{static_cast<unsigned>(parts[1])},
                                        std::chrono::day{static_cast<unsigned>(parts[2])}};
    // ok() rejects values the calendar lacks, such as month 13 or February 30.
    if (!d.ok())
        return std::nullopt;
    return d;
}

} // namespace orvik
