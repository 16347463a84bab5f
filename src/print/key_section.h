#pragma once

#include "print/report_model.h"

namespace orvik {

struct PrintScope;

// The four programmable keys, each with the function its list shows.
ReportSection KeySection(const PrintScope& ctx);

} // namespace orvik
