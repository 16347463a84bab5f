#pragma once

#include "print/report_model.h"

namespace orvik {

struct PrintScope;

// Every channel of the document in ascending number, eight at most to a page, each with
// the captions and value texts of the channel windows.
ReportSection ChannelSection(const PrintScope& ctx);

} // namespace orvik
