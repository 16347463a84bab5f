#pragma once

#include "print/report_model.h"

class QPagedPaintDevice;

namespace orvik {

// How texts measure on `device`'s printable area, in the font the report is painted in.
PageMetrics MetricsOf(QPagedPaintDevice& device);

// Paints every page of `report` on `device`, one page after another. False when the device
// refused to paint or to start a page.
bool PaintReport(const Report& report, QPagedPaintDevice& device);

} // namespace orvik
