#include "print/qt/print_run.h"

#include "print/print_scope.h"
#include "print/print_texts.h"
#include "print/qt/report_painter.h"
#include "print/report_layout.h"

#include <QDateTime>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <exception>

namespace orvik {
namespace {

std::string dateTimeText() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale system = QLocale::system();
    return (system.toString(now.date(), QLocale::ShortFormat) + QStringLiteral("    ") +
            system.toString(now.time(), QLocale::ShortFormat))
        .toStdString();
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
    return LayOutReport(MakeReportHeader(ctx, dateTimeText()), ComposeSections(ctx, ticked),
                        MetricsOf(device));
}

bool PrintReportOn(const PrintScope& ctx, const PrintSelection& ticked, QPrinter& printer) {
    const auto report = tryCompose(ctx, ticked, printer);
    if (!report || !PaintReport(*report, printer)) {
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
        pdf.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        const auto report = tryCompose(ctx, ticked, pdf);
        painted = report && PaintReport(*report, pdf);
    }
    if (!painted) {
        file.cancelWriting();
        *error = QStringLiteral("the report could not be composed or painted");
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace orvik
