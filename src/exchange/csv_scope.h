#pragma once

#include "channels/channel_scope.h"

namespace orvik {

struct CsvTexts;

// What channel exchange reads and changes: the channel operations and their own messages.
struct CsvScope : ChannelScope {
    const CsvTexts& csv;
};

} // namespace orvik
