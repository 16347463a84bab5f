#pragma once

#include "text/text_table.h"

namespace orvik {

// Captions of the embedded-message editor and the radio information window, which share
// their title.
struct EmbMsgTexts {
    TextTable Caption;
    TextTable Line1Label, Line2Label;
    TextTable AreaCode, ManufactureCode, UserCode, RadioType, Frequency, SerialNumber,
        ProductedDate, MaintainedDate, Version, Maintained, Description, DealerCode, StockDate,
        SellDate, Seller;
};

void LoadEmbMsgTexts(EmbMsgTexts& t);

} // namespace orvik
