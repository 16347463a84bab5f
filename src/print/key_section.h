#pragma once

#include "print/report_model.h"

namespace orvik {

struct AppContext;

// The four programmable keys, each with the function its list shows.
ReportSection KeySection(const AppContext& ctx);

} // namespace orvik
