#pragma once

#include "platform/local_time.h"

#include "codeplug/fixed_text.h"

#include <chrono>
#include <cstdint>

namespace orvik {

// What a radio reports about itself. Kept beside the document; never saved or written.
struct RadioInfo {
    // Whether a radio reported these values in this run; until then they are the new
    // document's stand-ins, which nothing may present as a radio's.
    bool ReadFromRadio = false;
    FixedText<8> ManufactureCode;
    FixedText<4> UserCode;
    FixedText<5> InfoModelCode;
    int16_t InfoBand = 0;
    FixedText<16> SerialNumber;
    FixedText<16> ProductionDate;
    FixedText<8> FirmwareVersion;
    FixedText<4> InfoAreaCode;
    FixedText<16> MaintenanceDate;
    FixedText<96> MaintenanceDescription;
    FixedText<16> DealerCode;
    FixedText<16> StockDate;
    FixedText<16> SellDate;
    FixedText<16> Seller;
    bool operator==(const RadioInfo&) const = default;
};

// The values a new document starts with, dated `today`; `date` is today as the user's
// system writes a short date.
RadioInfo NewRadioInfo(std::chrono::year_month_day today, const std::string& date);

} // namespace orvik
