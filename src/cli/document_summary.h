#pragma once

#include "codeplug/codeplug.h"

#include <string>
#include <vector>

namespace orvik {

struct AppContext;

// One line per frequency a radio could not be given, naming the channel and the field:
// "CH3 RX frequency "12AB5000" is not a number".
std::vector<std::string> FrequencyFaults(const CodePlug& plug);

// One screen about the open document: model, band, channels and the main options.
std::string DocumentSummary(AppContext& ctx);

} // namespace orvik
