#include "link/qt/pseudo_terminal.h"
#include "link/qt/qt_serial_port.h"

#include <QLockFile>
#include <QTest>
#include <gtest/gtest.h>
#include <numeric>

namespace orvik {
namespace {

using Bytes = std::vector<uint8_t>;
using test::PseudoTerminal;

// Generous: a guard against hanging, never a measure.
constexpr int kGuardMs = 5000;

Bytes Count(uint8_t from, std::size_t n) {
    Bytes bytes(n);
    std::iota(bytes.begin(), bytes.end(), from);
    return bytes;
}

Bytes Join(const Bytes& a, const Bytes& b) {
    Bytes out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

class QtSerialPortTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(pty.ok());
        ASSERT_TRUE(port.open(pty.slavePath())) << port.lastError().text;
    }

    // Sends a piece and returns once the port has taken all of it in.
    void deliver(const Bytes& bytes) {
        pty.send(bytes);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pty.drained(); }, kGuardMs));
    }

    Bytes readFromPort(std::size_t expected) {
        Bytes got;
        // A short read shows in the caller's comparison.
        static_cast<void>(QTest::qWaitFor(
            [&] {
                const Bytes more = pty.take();
                got.insert(got.end(), more.begin(), more.end());
                return got.size() >= expected;
            },
            kGuardMs));
        return got;
    }

    PseudoTerminal pty;
    QtSerialPort port;
};

TEST_F(QtSerialPortTest, TellsOnceEnoughBytesWaitAndAgainOnlyWhenMoreArrive) {
    int calls = 0;
    port.setThreshold(14);
    port.onThresholdReached = [&] { ++calls; };

    deliver(Count(0, 5));
    EXPECT_EQ(calls, 0);
    deliver(Count(5, 8));
    EXPECT_EQ(calls, 0);
    deliver(Count(13, 1));
    EXPECT_EQ(calls, 1);
    // The owner left the bytes where they were: no news until something new comes.
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
    deliver(Count(14, 2));
    EXPECT_EQ(calls, 2);

    EXPECT_EQ(port.readAll(), Count(0, 16));
    EXPECT_TRUE(port.readAll().empty());
}

TEST_F(QtSerialPortTest, ReadAllInsideTheNotificationTakesTheWholeReply) {
    std::vector<Bytes> replies;
    port.setThreshold(4);
    port.onThresholdReached = [&] { replies.push_back(port.readAll()); };

    deliver(Count(0, 3));
    deliver(Count(3, 3));

    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0], Count(0, 6));
}

// The owner's handler may show a message box; bytes that come meanwhile must not be stranded
// inside QSerialPort, whether the handler reads afterwards or leaves them for later.
TEST_F(QtSerialPortTest, BytesArrivingWhileTheHandlerRunsANestedLoopAreNotStranded) {
    int calls = 0;
    port.setThreshold(1);
    port.onThresholdReached = [&] {
        if (++calls > 1)
            return;
        pty.send(Count(1, 3));
        ASSERT_TRUE(QTest::qWaitFor([&] { return pty.drained(); }, kGuardMs));
    };

    deliver(Count(0, 1));

    EXPECT_EQ(calls, 2);
    EXPECT_EQ(port.readAll(), Count(0, 4));
}

TEST_F(QtSerialPortTest, ReadAllAfterANestedLoopTakesWhatCameMeanwhile) {
    std::vector<Bytes> replies;
    port.setThreshold(1);
    port.onThresholdReached = [&] {
        if (replies.empty()) {
            pty.send(Count(1, 3));
            ASSERT_TRUE(QTest::qWaitFor([&] { return pty.drained(); }, kGuardMs));
        }
        replies.push_back(port.readAll());
    };

    deliver(Count(0, 1));

    EXPECT_EQ(replies, std::vector<Bytes>{Count(0, 4)});
}

TEST_F(QtSerialPortTest, FlushForgetsWhatCameInAndTheLineStillWorks) {
    port.setThreshold(100);
    deliver(Count(0, 6));

    port.flush();
    EXPECT_TRUE(port.readAll().empty());

    deliver(Count(40, 2));
    EXPECT_EQ(port.readAll(), Count(40, 2));
}

// Line endings, XON/XOFF, NUL and 0xFF are where a port left in text mode gives itself away.
TEST_F(QtSerialPortTest, EveryByteValueCrossesUnchangedBothWays) {
    const Bytes tricky{0x00, 0x0D, 0x0A, 0x11, 0x13, 0xFF, 0x0D, 0x0D, 0x0A, 0x03, 0x04, 0x1A};
    const Bytes all = Join(tricky, Count(0, 256));

    port.write(all);
    EXPECT_EQ(readFromPort(all.size()), all);

    port.setThreshold(static_cast<int>(all.size()));
    Bytes received;
    port.onThresholdReached = [&] { received = port.readAll(); };
    pty.send(all);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.empty(); }, kGuardMs));
    EXPECT_EQ(received, all);
}

TEST_F(QtSerialPortTest, SecondOpeningOfTheSameDeviceIsRefusedAsBusy) {
    QtSerialPort other;
    EXPECT_FALSE(other.open(pty.slavePath()));
    EXPECT_FALSE(other.isOpen());
    EXPECT_EQ(other.lastError().kind, PortError::Kind::Busy);
    EXPECT_FALSE(other.lastError().text.empty());

    // The refusal did not disturb the port that holds the device.
    port.write(Bytes{0x50, 0x52});
    EXPECT_EQ(readFromPort(2), (Bytes{0x50, 0x52}));

    port.close();
    EXPECT_TRUE(other.open(pty.slavePath())) << other.lastError().text;
}

TEST_F(QtSerialPortTest, ClosesItselfWhenTheFarEndHangsUp) {
    pty.hangUp();

    ASSERT_TRUE(QTest::qWaitFor([&] { return !port.isOpen(); }, kGuardMs));
    EXPECT_EQ(port.lastError().kind, PortError::Kind::Other);
}

TEST_F(QtSerialPortTest, OpensAgainAfterClosing) {
    port.close();
    EXPECT_FALSE(port.isOpen());

    ASSERT_TRUE(port.open(pty.slavePath())) << port.lastError().text;
    EXPECT_EQ(port.lastError().kind, PortError::Kind::None);
    port.write(Bytes{0x06});
    EXPECT_EQ(readFromPort(1), Bytes{0x06});
}

TEST(QtSerialPortOpen, TakesANameUnderDevOrAFullPath) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    const std::string path = pty.slavePath();
    ASSERT_TRUE(path.starts_with("/dev/"));

    for (const std::string& name : {path, path.substr(5)}) {
        QtSerialPort port;
        EXPECT_TRUE(port.open(name)) << name << ": " << port.lastError().text;
        EXPECT_TRUE(port.isOpen()) << name;
    }
}

TEST(QtSerialPortOpen, AMissingDeviceIsNotFound) {
    for (const std::string name : {"ttyOrvikNoSuchPort7", "/dev/orvik-no-such-port", ""}) {
        QtSerialPort port;
        EXPECT_FALSE(port.open(name)) << name;
        EXPECT_FALSE(port.isOpen()) << name;
        EXPECT_EQ(port.lastError().kind, PortError::Kind::NotFound) << name;
        EXPECT_FALSE(port.lastError().text.empty()) << name;
    }
}

// Qt takes a device's lock before it looks for the device: a missing device whose lock
// another run happens to hold must still count as missing, not as forbidden.
TEST(QtSerialPortOpen, AMissingDeviceWhoseLockIsHeldIsStillNotFound) {
    const std::string name = "ttyOrvikNoSuchPort8";
    QLockFile lock(QString::fromStdString("/var/lock/LCK.." + name));
    if (!lock.tryLock(0))
        GTEST_SKIP() << "cannot hold the lock the way Qt takes it on this machine";

    QtSerialPort port;
    EXPECT_FALSE(port.open(name));
    EXPECT_EQ(port.lastError().kind, PortError::Kind::NotFound);
}

} // namespace
} // namespace orvik
