#pragma once

#include "link/serial_port.h"

namespace orvik::test {

// A timer on a clock the test moves by hand: time-outs without sleeping.
class ManualTimer : public ReplyTimer {
  public:
    int startedWith = 0;
    int starts = 0;
    void start(int ms) override {
        remaining_ = ms;
        startedWith = ms;
        ++starts;
        active_ = true;
    }
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }
    // Moves the clock on; fires (once) when the running time is used up.
    void advance(int ms) {
        if (!active_)
            return;
        remaining_ -= ms;
        if (remaining_ <= 0) {
            active_ = false;
            if (onExpired)
                onExpired();
        }
    }
    void fire() { advance(remaining_); }

  private:
    int remaining_ = 0;
    bool active_ = false;
};

} // namespace orvik::test
