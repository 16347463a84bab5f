#pragma once

#include "channels/channel_scope.h"
#include "exchange/csv_texts.h"

namespace orvik {

// What channel exchange reads and changes: the channel operations and their own messages.
struct CsvScope : ChannelScope {
    const CsvTexts& csv;
};

} // namespace orvik
