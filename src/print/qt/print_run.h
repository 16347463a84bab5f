#pragma once

#include "print/print_scope.h"
#include "print/report_model.h"
#include "print/report_sections.h"

#include <QPageSize>
#include <QString>

class QPagedPaintDevice;
class QPrinter;

namespace orvik {

// The whole report laid out for `device`'s pages, before anything is painted.
Report ComposeReport(const PrintScope& ctx, const PrintSelection& ticked,
                     QPagedPaintDevice& device);

// Prints the ticked sections as one job. A failure anywhere aborts the job, so the printer
// gets the whole report or nothing.
bool PrintReportOn(const PrintScope& ctx, const PrintSelection& ticked, QPrinter& printer);

// Writes the report as a PDF on `paper`; the file appears only once it is complete. On
// failure `error` says why and nothing is left at `path`.
bool WriteReportPdf(const PrintScope& ctx, const PrintSelection& ticked, const QString& path,
                    QString* error, QPageSize::PageSizeId paper = QPageSize::A4);

} // namespace orvik
