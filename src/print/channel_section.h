#pragma once

#include "print/report_model.h"

namespace orvik {

struct PrintScope;

// Every channel of the document in ascending number, eight at most to a page, each as its
// name over three columns of the channel windows' captions and value texts.
ReportSection ChannelSection(const PrintScope& ctx);

} // namespace orvik
