#pragma once

#include "print/report_model.h"

namespace orvik {

struct PrintScope;

// The DTMF timing and codes as the DTMF window shows them (with * and #), then the sixteen
// rows of its autodial memory grid.
ReportSection DtmfSection(const PrintScope& ctx);

} // namespace orvik
