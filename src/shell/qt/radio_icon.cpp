#include "shell/qt/radio_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace orvik {

// Drawn on a 64-unit square and scaled, so every size shares one set of proportions.
QPixmap RadioIcon(int size, qreal devicePixelRatio) {
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);

    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    p.setPen(Qt::NoPen);

    const QColor body(0x2b, 0x33, 0x3d);
    const QColor edge(0x11, 0x16, 0x1c);
    // Antenna and the knob beside it.
    p.setBrush(edge);
    p.drawRoundedRect(QRectF(20, 2, 6, 20), 3, 3);
    p.drawRoundedRect(QRectF(34, 12, 8, 8), 2, 2);
    // Body.
    p.setBrush(body);
    p.setPen(QPen(edge, 1.5));
    p.drawRoundedRect(QRectF(16, 18, 32, 44), 6, 6);
    p.setPen(Qt::NoPen);
    // Display.
    p.setBrush(QColor(0x8f, 0xd4, 0xa8));
    p.drawRoundedRect(QRectF(21, 23, 22, 11), 2, 2);
    p.setBrush(QColor(0x2f, 0x6b, 0x45));
    p.drawRect(QRectF(24, 27, 10, 3));
    // Speaker grille.
    p.setBrush(QColor(0x6c, 0x78, 0x86));
    for (int row = 0; row < 3; ++row)
        p.drawRoundedRect(QRectF(22, 39 + row * 5, 20, 2.5), 1.2, 1.2);
    // Power light.
    p.setBrush(QColor(0xe0, 0x4b, 0x3a));
    p.drawEllipse(QRectF(39, 54, 4, 4));
    return pixmap;
}

} // namespace orvik
