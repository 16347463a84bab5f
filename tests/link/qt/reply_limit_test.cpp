#include "link/qt/qt_reply_timer.h"
#include "link/transfer_engine.h"
#include "qt/qt_virtual_radio_port.h"
#include "support/test_context.h"

#include <QTest>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using radiosim::CommandKind;

// The radio thinks for just under the 1500 ms limit before each answer: the program waits
// for it rather than sending the handshake again.
TEST(ReplyLimit, RadioAnsweringJustInsideTheLimitIsHeard) {
    test::TestApp app;
    app.start();
    app.ctx.settings.CommPort = radiosim::QtVirtualRadioPort::kPortName;
    radiosim::Faults faults;
    faults.replyDelay = std::chrono::milliseconds(1480);
    radiosim::VirtualRadio radio({}, faults);
    radiosim::QtVirtualRadioPort port(radio, std::nullopt, false);
    QtReplyTimer replyTimer;
    QtReplyTimer writeStartTimer;
    TransferEngine engine(app.ctx, port, replyTimer, writeStartTimer);

    engine.startRadioInfo(true);
    // Two answers: the handshake's acknowledge, then the identity.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return engine.status().state == 3 || radio.log().count(CommandKind::Handshake) > 1; },
        10000));
    EXPECT_EQ(radio.log().count(CommandKind::Handshake), 1u);
    EXPECT_EQ(engine.status().state, 3);
}

} // namespace
} // namespace orvik
