/*
 * Supplies toolbar icons by standard theme name, preferring a real desktop theme's icon and
 * otherwise a drawing made here. ToolbarIcon hands the lookup to DeferredIcon; lookUp checks the
 * theme and then the kOwnPictures table, wrapping the matching draw function in a DrawnIcon
 * engine. Each draw function paints in a 32-unit square, and DrawnIcon scales the painter to the
 * pixel size asked for, drawing each size once and caching it in an inner QIcon. A name found in
 * neither gives a null icon.
 */
#include "shell/qt/toolbar_icons.h"

#include "platform/qt/deferred_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cstring>

namespace orvik {
namespace {

// Outline and sheet colours shared by several drawings.
const QColor kInk(0x3a, 0x40, 0x48);
const QColor kPaper(0xfb, 0xfb, 0xfb);

// Drawn on a 32-unit square at the size asked for, when it is asked for: every size is
// sharp, and a toolbar that shows one size draws one.
class DrawnIcon : public QIconEngine {
  public:
    explicit DrawnIcon(void (*draw)(QPainter&)) : draw_(draw) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // Draws in device pixels: at ratio 2 a 16×16 rectangle asks for a 32×32 pixmap, which,
        // tagged with ratio 2, covers the 16×16 rectangle sharply.
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap pm = pixmap(rect.size() * ratio, mode, state);
        pm.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, pm);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // A size is drawn only the first time it is asked for; later calls reuse the cached
        // pixmap.
        if (!sizes_.availableSizes().contains(size)) {
            QPixmap pixmap(size);
            pixmap.fill(Qt::transparent);
            QPainter p(&pixmap);
            p.setRenderHint(QPainter::Antialiasing);
            // Maps the 32-unit design onto the pixmap, e.g. 24 pixels gives 0.75 per unit; width
            // and height scale apart, so a non-square size stretches the drawing.
            p.scale(size.width() / 32.0, size.height() / 32.0);
            draw_(p);
            // The painter is ended before the pixmap is copied into the cache, so the cached copy
            // holds the finished drawing.
            p.end();
            sizes_.addPixmap(pixmap);
        }
        // The drawn sizes keep the usual icon's pictures for a disabled or selected command.
        return sizes_.pixmap(size, 1.0, mode, state);
    }
    // Every size is reported as available exactly as asked, since any size can be drawn.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new DrawnIcon(*this); }

  private:
    void (*draw_)(QPainter&);
    QIcon sizes_;
};

void sheet(QPainter& p, QRectF r) {
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setPen(QPen(kInk.lighter(170), 1.4));
    // For the first sheet of twoSheets (top 3, bottom 23) the lines fall at 8, 12 and 16; 20 is
    // not below 23 − 3, so it is not drawn.
    for (qreal y = r.top() + 5; y < r.bottom() - 3; y += 4)
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

void scissors(QPainter& p) {
    p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 3), QPointF(21, 21));
    p.drawLine(QPointF(23, 3), QPointF(11, 21));
    p.setBrush(Qt::NoBrush);
    // The finger rings are drawn in red over the ends of the blades.
    p.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 2.4));
    p.drawEllipse(QRectF(5, 20, 8, 8));
    p.drawEllipse(QRectF(19, 20, 8, 8));
}

void twoSheets(QPainter& p) {
    sheet(p, QRectF(4, 3, 16, 20));
    // The second sheet is drawn later, so it lies over the first.
    sheet(p, QRectF(12, 9, 16, 20));
}

void clipboard(QPainter& p) {
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(QColor(0xb0, 0x7d, 0x4f));
    p.drawRoundedRect(QRectF(5, 5, 22, 25), 2, 2);
    sheet(p, QRectF(9, 9, 14, 17));
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(QColor(0x9a, 0xa3, 0xad));
    // The clip is drawn last so it overlaps the board and the sheet on it.
    p.drawRoundedRect(QRectF(11, 2, 10, 6), 1.5, 1.5);
}

void page(QPainter& p) {
    QPainterPath path;
    path.moveTo(7, 3);
    path.lineTo(19, 3);
    path.lineTo(25, 9);
    path.lineTo(25, 29);
    path.lineTo(7, 29);
    path.closeSubpath();
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(kPaper);
    p.drawPath(path);
    // These two lines draw the folded corner cut off by the path.
    p.drawLine(QPointF(19, 3), QPointF(19, 9));
    p.drawLine(QPointF(19, 9), QPointF(25, 9));
}

void folder(QPainter& p) {
    p.setPen(QPen(QColor(0x9a, 0x6b, 0x1c), 1.6));
    p.setBrush(QColor(0xe8, 0xb0, 0x4a));
    p.drawRoundedRect(QRectF(3, 7, 26, 20), 2, 2);
    p.setBrush(QColor(0xf6, 0xcd, 0x6e));
    QPainterPath lid;
    // The lid is a slanted front drawn over the body.
    lid.moveTo(3, 27);
    lid.lineTo(8, 13);
    lid.lineTo(30, 13);
    lid.lineTo(26, 27);
    lid.closeSubpath();
    p.drawPath(lid);
}

void disk(QPainter& p) {
    p.setPen(QPen(QColor(0x1f, 0x3f, 0x73), 1.6));
    p.setBrush(QColor(0x3b, 0x6e, 0xc2));
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(QColor(0xd9, 0xde, 0xe6));
    p.drawRect(QRectF(8, 18, 16, 10));
}

void printer(QPainter& p) {
    sheet(p, QRectF(9, 3, 14, 10));
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(QColor(0x8c, 0x95, 0xa0));
    p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 20, 14, 9));
}

void bin(QPainter& p) {
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(QColor(0x9a, 0xa3, 0xad));
    p.drawRect(QRectF(5, 7, 22, 3));
    p.drawRect(QRectF(13, 4, 6, 3));
    QPainterPath body;
    body.moveTo(7, 10);
    body.lineTo(25, 10);
    body.lineTo(23, 29);
    body.lineTo(9, 29);
    body.closeSubpath();
    p.drawPath(body);
    // Three grooves down the body.
    for (const qreal x : {12.5, 16.0, 19.5})
        p.drawLine(QPointF(x, 13), QPointF(x, 26));
}

// One arrow serves both commands: unless `back`, the painter is mirrored first (x becomes 32 − x),
// so the same path points the other way. The transform stays on the painter, which DrawnIcon makes
// afresh for each pixmap.
void turn(QPainter& p, bool back) {
    if (!back) {
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    p.setPen(QPen(QColor(0x2f, 0x6b, 0x45), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(9, 13);
    arc.cubicTo(17, 5, 29, 10, 26, 21);
    arc.cubicTo(24, 27, 18, 28, 14, 27);
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2f, 0x6b, 0x45));
    p.drawPolygon(QPolygonF({QPointF(3, 8), QPointF(13, 6), QPointF(11, 17)}));
}

void undo(QPainter& p) {
    turn(p, true);
}

void redo(QPainter& p) {
    turn(p, false);
}

void roundArrow(QPainter& p, bool down) {
    // Unless `down`, the painter is mirrored top to bottom (y becomes 32 − y), turning the down
    // arrow into the up one.
    if (!down) {
        p.translate(0, 32);
        p.scale(1, -1);
    }
    p.setPen(QPen(QColor(0x1e, 0x6b, 0x2c), 1.6));
    p.setBrush(QColor(0x3c, 0xa8, 0x4f));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(13, 7, 6, 10));
    p.drawPolygon(QPolygonF({QPointF(8, 16), QPointF(24, 16), QPointF(16, 25)}));
}

void down(QPainter& p) {
    roundArrow(p, true);
}

void up(QPainter& p) {
    roundArrow(p, false);
}

// The programming cable's plug: a nine-pin connector with its lead.
void plug(QPainter& p) {
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 21), QPointF(16, 30));
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(QColor(0x9a, 0xa3, 0xad));
    // The connector shell, a trapezoid narrower at the bottom, with the lead running down from its
    // centre.
    p.drawPolygon(QPolygonF({QPointF(3, 6), QPointF(29, 6), QPointF(25.5, 21), QPointF(6.5, 21)}));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // Pins 3.8 units apart: the top row's centres run from 8.4 to 23.6, the bottom row's from 10.3
    // to 21.7, half a pitch in.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(8.4 + 3.8 * i, 11), 1.4, 1.4);
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(10.3 + 3.8 * i, 16), 1.4, 1.4);
}

void info(QPainter& p) {
    p.setPen(QPen(QColor(0x1f, 0x3f, 0x73), 1.6));
    p.setBrush(QColor(0x3b, 0x6e, 0xc2));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The dot and the stem of the "i".
    p.drawEllipse(QRectF(14, 7.5, 4, 4));
    p.drawRoundedRect(QRectF(14, 13.5, 4, 11), 1, 1);
}

void cross(QPainter& p) {
    p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 9), QPointF(23, 23));
    p.drawLine(QPointF(23, 9), QPointF(9, 23));
}

// A theme name and the function that draws its fallback picture.
struct OwnPicture {
    const char* themeName;
    void (*draw)(QPainter&);
};

// The pictures of the standard commands, the arrows that read and write the radio as the
// style draws them, and the cable's plug for the port: none is read from a file, so the
// main window shows without loading an image plugin.
constexpr OwnPicture kOwnPictures[] = {{"document-new", page},    {"document-open", folder},
                                       {"document-save", disk},   {"document-print", printer},
                                       {"edit-cut", scissors},    {"edit-copy", twoSheets},
                                       {"edit-paste", clipboard}, {"edit-delete", bin},
                                       {"edit-undo", undo},       {"edit-redo", redo},
                                       {"help-about", info},      {"window-close", cross},
                                       {"go-down", down},         {"go-up", up},
                                       {"network-wired", plug}};

QIcon lookUp(const char* themeName) {
    // Without a desktop theme only the bare fallback theme is there, which holds no
    // command pictures: searching it would find nothing, slowly.
    const QString name = QString::fromLatin1(themeName);
    const QString theme = QIcon::themeName();
    // A theme named hicolor counts as no theme.
    if (!theme.isEmpty() && theme != QLatin1String("hicolor") && QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    // Names are compared as exact strings; the first match in the table wins.
    for (const auto& own : kOwnPictures)
        if (std::strcmp(themeName, own.themeName) == 0)
            return QIcon(new DrawnIcon(own.draw));
    // An unknown name with no theme icon gives a null QIcon.
    return {};
}

} // namespace

QIcon ToolbarIcon(const char* themeName) {
    // The lambda captures only the pointer, so the text it points to must stay valid for as long
    // as the lookup may run; string literals do.
    return DeferredIcon([=] { return lookUp(themeName); });
}

} // namespace orvik
