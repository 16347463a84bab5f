#include "shell/qt/toolbar_icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cstring>
#include <functional>
#include <optional>

namespace orvik {
namespace {

const QColor kInk(0x3a, 0x40, 0x48);
const QColor kPaper(0xfb, 0xfb, 0xfb);

// Drawn on a 32-unit square at each size, so every size is sharp.
template <class Draw> QIcon drawn(Draw draw) {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 32.0, size / 32.0);
        draw(p);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void sheet(QPainter& p, QRectF r) {
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setPen(QPen(kInk.lighter(170), 1.4));
    for (qreal y = r.top() + 5; y < r.bottom() - 3; y += 4)
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

void scissors(QPainter& p) {
    p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 3), QPointF(21, 21));
    p.drawLine(QPointF(23, 3), QPointF(11, 21));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 2.4));
    p.drawEllipse(QRectF(5, 20, 8, 8));
    p.drawEllipse(QRectF(19, 20, 8, 8));
}

void twoSheets(QPainter& p) {
    sheet(p, QRectF(4, 3, 16, 20));
    sheet(p, QRectF(12, 9, 16, 20));
}

void clipboard(QPainter& p) {
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(QColor(0xb0, 0x7d, 0x4f));
    p.drawRoundedRect(QRectF(5, 5, 22, 25), 2, 2);
    sheet(p, QRectF(9, 9, 14, 17));
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(QColor(0x9a, 0xa3, 0xad));
    p.drawRoundedRect(QRectF(11, 2, 10, 6), 1.5, 1.5);
}

struct OwnPicture {
    const char* themeName;
    void (*draw)(QPainter&);
};

constexpr OwnPicture kOwnPictures[] = {
    {"edit-cut", scissors}, {"edit-copy", twoSheets}, {"edit-paste", clipboard}};

QIcon lookUp(const char* themeName, QStyle::StandardPixmap styleFallback, const QStyle* style) {
    const QString name = QString::fromLatin1(themeName);
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    for (const auto& own : kOwnPictures)
        if (std::strcmp(themeName, own.themeName) == 0)
            return drawn(own.draw);
    return style->standardIcon(styleFallback);
}

// Searching the theme and reading the style's pictures takes longer than building the
// whole main window; an icon does it once, when it is first painted, after the window is
// on the screen. Its size is the toolbar's, so nothing needs it before.
class DeferredIcon : public QIconEngine {
  public:
    explicit DeferredIcon(std::function<QIcon()> make) : make_(std::move(make)) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

  private:
    const QIcon& icon() {
        if (!icon_)
            icon_ = make_();
        return *icon_;
    }
    std::function<QIcon()> make_;
    std::optional<QIcon> icon_;
};

} // namespace

QIcon ToolbarIcon(const char* themeName, QStyle::StandardPixmap styleFallback,
                  const QStyle* style) {
    return QIcon(new DeferredIcon([=] { return lookUp(themeName, styleFallback, style); }));
}

} // namespace orvik
