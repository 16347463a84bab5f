/*
 * Builds the radio information a new document starts with, from today's date and its short-date
 * text.
 */
#include "codeplug/radio_info.h"

#include <cstdio>

namespace orvik {
namespace {

std::string twoDigits(unsigned v) {
    char buf[8];
    // v % 100 keeps the result at two digits.
    std::snprintf(buf, sizeof buf, "%02u", v % 100);
    return buf;
}

} // namespace

RadioInfo NewRadioInfo(std::chrono::year_month_day today, const std::string& date) {
    const auto month = twoDigits(static_cast<unsigned>(today.month()));
    RadioInfo r;
    // Month 3 and day 7 add "03" and "07" after the year's digits, then "00000001" follows.
    r.SerialNumber.set(std::to_string(static_cast<int>(today.year())) + month +
                       twoDigits(static_cast<unsigned>(today.day())) + "00000001");
    r.ProductionDate.set(date);
    r.ManufactureCode.set(month + "-1-E-1");
    r.UserCode.set("001A");
    r.InfoModelCode.set("RM40A");
    r.FirmwareVersion.set("V3.00");
    r.InfoBand = 3;
    r.MaintenanceDate.set(date);
    r.StockDate.set(date);
    r.SellDate.set(date);
    r.InfoAreaCode.set("");
    r.MaintenanceDescription.set("");
    r.DealerCode.set("");
    r.Seller.set("");
    return r;
}

} // namespace orvik
