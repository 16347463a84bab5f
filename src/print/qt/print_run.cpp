/*
 * Turns a selection of sections into a laid-out report and sends it to a printer or into a PDF
 * file. ComposeReport builds the header from the current time, composes the ticked sections and
 * lays them out with metrics taken from the device's own page layout. Both output paths compose
 * through tryCompose, which turns any std::exception into an empty result, then paint. On any
 * failure the print job is aborted or the save file cancelled, so no partial report is kept.
 */
#include "print/qt/print_run.h"

#include "platform/qt/system_date.h"
#include "print/print_scope.h"
#include "print/print_texts.h"
#include "print/qt/report_painter.h"
#include "print/report_layout.h"

#include <QDateTime>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <exception>

namespace orvik {
namespace {

// Now, in the report's date form and the same locale's short time.
std::string dateTimeText(const PrintScope& ctx) {
    // Read once, so the date and the time in the header come from the same instant.
    const QDateTime now = QDateTime::currentDateTime();
    const bool chinese = ctx.lang.LanguageIndex == kChinese;
    const std::string date = ctx.services.reportDate(YearMonthDay(now.date()), chinese);
    return date + "    " +
           ReportLocale(chinese).toString(now.time(), QLocale::ShortFormat).toStdString();
}

// Composing reads only the document; should any part of it fail, nothing reaches paper.
std::optional<Report> tryCompose(const PrintScope& ctx, const PrintSelection& ticked,
                                 QPagedPaintDevice& device) {
    try {
        return ComposeReport(ctx, ticked, device);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

Report ComposeReport(const PrintScope& ctx, const PrintSelection& ticked,
                     QPagedPaintDevice& device) {
    // Metrics come from the device's page layout only, so the device's layout must already be set
    // when this is called.
    return LayOutReport(MakeReportHeader(ctx, dateTimeText(ctx)), ComposeSections(ctx, ticked),
                        ReportMetrics(device.pageLayout()));
}

bool PrintReportOn(const PrintScope& ctx, const PrintSelection& ticked, QPrinter& printer) {
    const auto report = tryCompose(ctx, ticked, printer);
    if (!report || !PaintReport(*report, printer)) {
        // Aborting discards the pages already sent, so a half-painted job is not printed.
        printer.abort();
        return false;
    }
    return true;
}

bool WriteReportPdf(const PrintScope& ctx, const PrintSelection& ticked, const QString& path,
                    QString* error, QPageSize::PageSizeId paper) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    bool painted = false;
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(QString::fromStdString(ctx.tr(ctx.print.Title)));
        pdf.setCreator(QStringLiteral("Orvik"));
        // Set before composing, because ComposeReport measures against this device's page layout.
        pdf.setPageLayout(ReportPageLayout(QPageSize(paper)));
        const auto report = tryCompose(ctx, ticked, pdf);
        painted = report && PaintReport(*report, pdf);
    }
    if (!painted) {
        // QSaveFile writes to a temporary file; cancelling means commit never replaces or creates
        // `path`.
        file.cancelWriting();
        *error = QStringLiteral("the report could not be composed or painted");
        return false;
    }
    // Only the commit puts the finished file at `path`; it can still fail, for example on a full
    // disk.
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace orvik
