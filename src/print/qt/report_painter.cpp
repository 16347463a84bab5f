/*
 * Chooses the report's font and page, measures texts for the layout and paints finished pages.
 * Font families are looked up once from two ordered lists. Every measurement is made on a fixed
 * 1200 dpi offscreen image, not on the output device, and ReportMetrics turns it into fractions of
 * the printable area. PaintReport scales those fractions back by the real device's size, so layout
 * and painting agree on any printer or PDF.
 */
#include "print/qt/report_painter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QStringList>

namespace orvik {
namespace {

// Latin faces first, then faces with the Chinese characters, each list in order of choice.
const char* const kLatinFamilies[] = {"DejaVu Sans", "Liberation Sans", "Noto Sans", "Arial",
                                      "Helvetica"};
const char* const kChineseFamilies[] = {"WenQuanYi Micro Hei", "Noto Sans CJK SC",
                                        "Source Han Sans SC",  "Droid Sans Fallback",
                                        "Microsoft YaHei",     "SimSun"};

// Empty when no family of the list is installed; reportFamilies drops that empty result.
QString firstInstalled(const auto& families) {
    for (const char* family : families)
        if (QFontDatabase::hasFamily(QString::fromLatin1(family)))
            return QString::fromLatin1(family);
    return {};
}

// Resolved once: both families, or what there is of them.
const QStringList& reportFamilies() {
    // A function-local static is built once, on the first call; fonts installed later are not
    // seen.
    static const QStringList families = [] {
        QStringList list;
        for (const QString& family :
             {firstInstalled(kLatinFamilies), firstInstalled(kChineseFamilies)})
            if (!family.isEmpty())
                list.push_back(family);
        return list;
    }();
    return families;
}

// Texts are measured at this resolution and scaled to points; unhinted, the scale is exact.
constexpr double kMeasureDpi = 1200;
constexpr double kPointsPerInch = 72;

const QPaintDevice& measuringDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // 1200 / 0.0254 = 47244.09, rounded to 47244 dots per metre on both axes.
        const int dotsPerMeter = qRound(kMeasureDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

} // namespace

QFont ReportFont(double pointSize, bool bold) {
    QFont font;
    // With no listed family installed, the font keeps Qt's default family.
    if (!reportFamilies().isEmpty())
        font.setFamilies(reportFamilies());
    font.setStretch(QFont::SemiCondensed);
    font.setHintingPreference(QFont::PreferNoHinting);
    // "Off" stays three letters for whoever searches or copies the PDF, not a ligature.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QPageLayout ReportPageLayout(const QPageSize& paper) {
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

PageMetrics ReportMetrics(const QPageLayout& layout) {
    const QRectF page = layout.paintRect(QPageLayout::Point);
    // One measuring pixel is 72 / 1200 = 0.06 pt. An A4 page with 10 mm margins is about 538.6 pt
    // wide, which is about 8976 measuring pixels.
    const double toPoints = kPointsPerInch / kMeasureDpi;
    const double width = page.width() / toPoints;
    const double height = page.height() / toPoints;
    const QPaintDevice* device = &measuringDevice();
    PageMetrics m;
    // The advance and the page width are both in measuring pixels, so the quotient is the fraction
    // of the printable width. The captured pointer refers to the static image, which outlives
    // every copy of the lambda.
    m.textWidth = [device, width](std::string_view text, double size, bool bold) {
        const QFontMetricsF fm(ReportFont(size, bold), device);
        return fm.horizontalAdvance(
                   QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) /
               width;
    };
    m.lineHeight = [device, height](double size) {
        return QFontMetricsF(ReportFont(size, false), device).lineSpacing() / height;
    };
    return m;
}

bool PaintReport(const Report& report, QPagedPaintDevice& device) {
    QPainter painter;
    // When the painter cannot start on the device, nothing is painted.
    if (!painter.begin(&device))
        return false;
    const double width = device.width();
    const double height = device.height();
    for (std::size_t i = 0; i < report.size(); ++i) {
        // The device already holds its first page, so a new page is requested only before the
        // second and later pages.
        if (i > 0 && !device.newPage())
            return false;
        for (const PlacedText& t : report[i].texts) {
            // The font is bound to the device, so point sizes convert at the device's own
            // resolution.
            const QFont font(ReportFont(t.pointSize, t.bold), &device);
            painter.setFont(font);
            const QFontMetricsF fm(font, &device);
            // drawText takes the baseline, while y is the top of the line, so the ascent is added.
            painter.drawText(QPointF(t.x * width, t.y * height + fm.ascent()),
                             QString::fromStdString(t.text));
        }
    }
    return painter.end();
}

} // namespace orvik
