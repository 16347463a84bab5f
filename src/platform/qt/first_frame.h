#pragma once

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

namespace orvik {

// Runs `then` once the shown `window`'s first frame is on the screen: after the expose
// that paints it has been handled. Start-up measurements stop their clock there, the
// program's and the bare window it is compared with alike. Header-only, so that the bare
// window needs nothing of the program.
inline void AfterFirstFrame(QWidget* window, std::function<void()> then) {
    class Exposed : public QObject {
      public:
        Exposed(QWindow* w, std::function<void()> then) : QObject(w), then_(std::move(then)) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
                watched->removeEventFilter(this);
                // Queued: the expose is painted and flushed before this runs.
                QTimer::singleShot(0, watched, then_);
                deleteLater();
            }
            return false;
        }

      private:
        std::function<void()> then_;
    };
    QWindow* handle = window->windowHandle();
    handle->installEventFilter(new Exposed(handle, std::move(then)));
}

} // namespace orvik
