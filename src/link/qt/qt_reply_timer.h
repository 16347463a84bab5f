#pragma once

#include "link/serial_port.h"

#include <QTimer>

namespace orvik {

class QtReplyTimer : public ReplyTimer {
  public:
    QtReplyTimer();
    // Starting a running timer starts it afresh.
    void start(int milliseconds) override;
    void stop() override;
    bool isActive() const override;

  private:
    QTimer timer_;
};

} // namespace orvik
