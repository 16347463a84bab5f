/*
 * Checks that ReadIsoDate takes only a four-digit year, month and day joined by -, / or ., rejects
 * impossible days and any extra text, and reads back what IsoDate writes.
 */
#include "platform/local_time.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

using namespace std::chrono;

TEST(ReadIsoDate, YearFirstWithAnyOfThreeSeparatorsAndNothingElse) {
    const struct {
        const char* text;
        std::optional<year_month_day> date;
    } cases[] = {
        {"2026-03-07", 2026y / March / 7d},
        {"2026/3/7", 2026y / March / 7d},
        {"2026.12.31", 2026y / December / 31d},
        {"2026-02-30", std::nullopt}, // no such day
        {"26-03-07", std::nullopt},
        {"07/03/2026", std::nullopt},
        {"2026-03-07 ", std::nullopt},
        {"2026-03", std::nullopt},
        {"2026-003-07", std::nullopt},
        {"13 Dec 2026", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadIsoDate(c.text), c.date) << c.text;
    // IsoDate's text for 2 January 1999 must parse back to the same date.
    EXPECT_EQ(ReadIsoDate(IsoDate(1999y / January / 2d)), 1999y / January / 2d);
}

} // namespace
} // namespace orvik
