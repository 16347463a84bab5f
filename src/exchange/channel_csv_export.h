#pragma once

#include "codeplug/codeplug.h"

#include <string>

namespace orvik {

// Every channel in use, in channel-number order, one row each under the full header of
// the exchange layout (Location = channel number). Importing the text gives back the same
// channels.
std::string ExportChannelsCsv(const CodePlug& plug);

} // namespace orvik
