#include "platform/qt/deferred_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <optional>

namespace orvik {
namespace {

class DeferredEngine : public QIconEngine {
  public:
    explicit DeferredEngine(std::function<QIcon()> make) : make_(std::move(make)) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    // Layouts ask for sizes before anything is painted; the size asked for is the size
    // an icon shows at, which is all they need.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredEngine(*this); }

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

QIcon DeferredIcon(std::function<QIcon()> make) {
    return QIcon(new DeferredEngine(std::move(make)));
}

} // namespace orvik
