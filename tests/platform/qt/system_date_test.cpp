/*
 * Checks the system date helpers. Dates written in the system's short form, or as ISO text, read
 * back to the same day, and text that holds no date reads as nothing. The Chinese report form
 * carries no Latin letter, and the other report form matches the system locale's short format.
 */
#include "platform/qt/system_date.h"

#include <gtest/gtest.h>
#include <regex>

namespace orvik {
namespace {

using namespace std::chrono;

TEST(SystemDates, WhatTheSystemsShortFormWroteReadsBackAsTheSameDay) {
    // Three days with differing month and day widths; the streamed short text shows which one
    // failed.
    for (const year_month_day d : {2026y / December / 13d, 2008y / May / 2d, 2049y / 1 / 31d}) {
        EXPECT_EQ(SystemReadDate(SystemShortDate(d)), d) << SystemShortDate(d);
        EXPECT_EQ(SystemReadDate(IsoDate(d)), d);
    }
    EXPECT_EQ(SystemReadDate("no date"), std::nullopt);
    EXPECT_EQ(SystemReadDate(""), std::nullopt);
}

TEST(SystemDates, TheChineseReportWritesItsDatesWithoutALatinLetter) {
    for (const year_month_day d : {2026y / December / 13d, 2026y / May / 1d}) {
        const std::string zh = SystemReportDate(d, true);
        EXPECT_FALSE(zh.empty());
        EXPECT_FALSE(std::regex_search(zh, std::regex("[A-Za-z]"))) << zh;
        EXPECT_NE(zh.find("2026"), std::string::npos) << zh;
        // The non-Chinese form is compared with Qt's own short format for the same day, so the
        // test holds under any system locale. The year is written as 2026 because every case lies
        // in that year.
        EXPECT_EQ(SystemReportDate(d, false),
                  QLocale::system()
                      .toString(QDate(2026, int(unsigned(d.month())), int(unsigned(d.day()))),
                                QLocale::ShortFormat)
                      .toStdString());
    }
}

} // namespace
} // namespace orvik
