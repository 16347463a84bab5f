#include "link/qt/qt_reply_timer.h"

namespace orvik {

QtReplyTimer::QtReplyTimer() {
    timer_.setSingleShot(true);
    // A coarse timer may fire up to 5 % early, cutting off a radio that answers within the
    // protocol's limit.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        if (onExpired)
            onExpired();
    });
}

void QtReplyTimer::start(int milliseconds) {
    timer_.start(milliseconds);
}

void QtReplyTimer::stop() {
    timer_.stop();
}

bool QtReplyTimer::isActive() const {
    return timer_.isActive();
}

} // namespace orvik
