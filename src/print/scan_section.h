#pragma once

#include "print/report_model.h"

namespace orvik {

struct PrintScope;

// The scan settings as the scan window's lists show them, the priority channel of every
// group included, though the window shows only the first.
ReportSection ScanSection(const PrintScope& ctx);

} // namespace orvik
