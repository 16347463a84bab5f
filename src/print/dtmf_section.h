#pragma once

#include "print/report_model.h"

namespace orvik {

struct PrintScope;

// The DTMF window's three tabs under their titles: the encode timing and codes and the
// decode identity, stun and kill codes as the window shows them (with * and #), then the
// sixteen rows of its autodial memory grid.
ReportSection DtmfSection(const PrintScope& ctx);

} // namespace orvik
