/*
 * Checks that QtReplyTimer fires once, and that it is already inactive inside onExpired. Also
 * checks that stop cancels a pending expiry and that start on a running timer restarts it with the
 * new interval.
 */
#include "link/qt/qt_reply_timer.h"

#include <QTest>
#include <gtest/gtest.h>

namespace orvik {
namespace {

// The limit only stops a test from hanging.
constexpr int kGuardMs = 5000;

TEST(QtReplyTimer, FiresOnceAndIsNoLongerRunningWhenItDoes) {
    QtReplyTimer timer;
    int fired = 0;
    bool activeWhileFiring = true;
    timer.onExpired = [&] {
        ++fired;
        // This is recorded inside the callback to show that the timer counts as stopped before
        // onExpired runs.
        activeWhileFiring = timer.isActive();
    };

    timer.start(1);
    EXPECT_TRUE(timer.isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fired > 0; }, kGuardMs));

    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(activeWhileFiring);
    EXPECT_FALSE(timer.isActive());
}

TEST(QtReplyTimer, StopKeepsItFromFiring) {
    QtReplyTimer stopped;
    QtReplyTimer later;
    bool stoppedFired = false;
    bool laterFired = false;
    stopped.onExpired = [&] { stoppedFired = true; };
    later.onExpired = [&] { laterFired = true; };

    stopped.start(1);
    // The later timer gives the event loop time in which the stopped one would have fired.
    later.start(50);
    stopped.stop();

    EXPECT_FALSE(stopped.isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return laterFired; }, kGuardMs));
    EXPECT_FALSE(stoppedFired);
}

TEST(QtReplyTimer, StartingARunningTimerStartsItAfresh) {
    QtReplyTimer timer;
    int fired = 0;
    timer.onExpired = [&] { ++fired; };

    // The first start is an hour long, so firing within the 5000 ms limit shows the second start
    // replaced it. A count of 1 shows only one expiry.
    timer.start(60 * 60 * 1000);
    timer.start(1);

    ASSERT_TRUE(QTest::qWaitFor([&] { return fired > 0; }, kGuardMs));
    EXPECT_EQ(fired, 1);
}

} // namespace
} // namespace orvik
