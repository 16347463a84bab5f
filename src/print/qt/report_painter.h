#pragma once

#include "print/report_model.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>

class QPagedPaintDevice;

namespace orvik {

// The one face the report is measured and painted in, whichever way it is printed: the
// first installed family of a fixed list, in its narrower width where it has one, never
// whatever the platform offers as its default. Unhinted, so that a text is as wide on a
// printer, in a PDF and in the layout's measure.
QFont ReportFont(double pointSize, bool bold);

// The page the report is laid out on unless the user sets another: `paper` upright, with
// margins small enough for eight channels to a page and wide enough for any printer.
QPageLayout ReportPageLayout(const QPageSize& paper);

// How texts measure on the printable area of `layout`, in the report's face. It depends on
// nothing but the layout, so every device given that layout gets the same pages.
PageMetrics ReportMetrics(const QPageLayout& layout);

// Paints every page of `report` on `device`, one page after another. False when the device
// refused to paint or to start a page.
bool PaintReport(const Report& report, QPagedPaintDevice& device);

} // namespace orvik
