#pragma once

#include "print/report_model.h"

namespace orvik {

struct PrintScope;

// The general operating settings with the Function Setup window's captions and list texts,
// and the On/Off texts of the stored check values.
ReportSection FunctionSection(const PrintScope& ctx);

} // namespace orvik
