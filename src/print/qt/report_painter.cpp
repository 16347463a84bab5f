#include "print/qt/report_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace orvik {
namespace {

// The application font's family, so that Chinese falls back to the installed CJK font the
// same way the windows do; its narrower face where there is one, so that the longer
// captions keep to their column.
QFont reportFont(double pointSize, bool bold, QPaintDevice* device) {
    QFont font(QFont(), device);
    font.setStretch(QFont::SemiCondensed);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace

PageMetrics MetricsOf(QPagedPaintDevice& device) {
    QPaintDevice* d = &device;
    const double width = device.width();
    const double height = device.height();
    PageMetrics m;
    m.textWidth = [d, width](std::string_view text, double size, bool bold) {
        const QFontMetricsF fm(reportFont(size, bold, d), d);
        return fm.horizontalAdvance(
                   QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) /
               width;
    };
    m.lineHeight = [d, height](double size) {
        return QFontMetricsF(reportFont(size, false, d), d).lineSpacing() / height;
    };
    return m;
}

bool PaintReport(const Report& report, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double width = device.width();
    const double height = device.height();
    for (std::size_t i = 0; i < report.size(); ++i) {
        if (i > 0 && !device.newPage())
            return false;
        for (const PlacedText& t : report[i].texts) {
            const QFont font = reportFont(t.pointSize, t.bold, &device);
            painter.setFont(font);
            const QFontMetricsF fm(font, &device);
            painter.drawText(QPointF(t.x * width, t.y * height + fm.ascent()),
                             QString::fromStdString(t.text));
        }
    }
    return painter.end();
}

} // namespace orvik
