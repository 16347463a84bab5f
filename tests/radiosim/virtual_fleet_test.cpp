#include "radiosim/virtual_fleet.h"

#include <gtest/gtest.h>

namespace orvik::radiosim {
namespace {

using namespace std::chrono_literals;

const std::vector<uint8_t> kProgram{'P', 'R', 'O', 'G', 'R', 'A', 'M'};
const std::vector<uint8_t> kIdentify{0x02};
const std::vector<uint8_t> kLeave{'E'};

VirtualRadio withSerial(const char* serial, Faults faults = {}) {
    VirtualRadio r({}, faults);
    r.setSerialNumber(serial);
    return r;
}

// Who answers a handshake at `t`: 1-based, 0 for nobody.
int answering(VirtualFleet& fleet, VirtualFleet::Time t) {
    fleet.setTime(t);
    if (fleet.receive(kProgram).empty())
        return 0;
    const int who = static_cast<int>(*fleet.plugged()) + 1;
    fleet.receive(kLeave);
    return who;
}

// The technician pulls a radio once the host has programmed it and then only checks that it
// is there; the next answers after the gap, and after the last nobody does.
TEST(VirtualFleet, RadiosTakeTurnsOnTheCable) {
    std::vector<VirtualRadio> radios;
    radios.push_back(withSerial("SN-1"));
    radios.push_back(withSerial("SN-2"));
    VirtualFleet fleet(std::move(radios), 2000ms);

    EXPECT_EQ(answering(fleet, 0ms), 1) << "a check before any programming pulls nothing";
    EXPECT_EQ(answering(fleet, 10ms), 1);
    fleet.setTime(20ms);
    fleet.receive(kProgram);
    EXPECT_EQ(fleet.receive(kIdentify).size(), 14u);
    fleet.receive(kLeave);
    EXPECT_EQ(answering(fleet, 30ms), 1) << "the check after programming is answered";
    EXPECT_EQ(answering(fleet, 40ms), 0) << "then the radio is gone";
    EXPECT_EQ(answering(fleet, 2000ms), 0) << "the cable is silent for the gap";
    EXPECT_EQ(answering(fleet, 2030ms), 2);
    EXPECT_EQ(fleet.done(), 1u);
    EXPECT_EQ(fleet.radio(1).memory()[kSerialNumberAddress], 'S');

    fleet.setTime(3000ms);
    fleet.receive(kProgram);
    fleet.receive(kIdentify);
    fleet.receive(kLeave);
    EXPECT_EQ(answering(fleet, 3010ms), 2);
    EXPECT_EQ(answering(fleet, 9000ms), 0) << "after the last radio nobody answers";
    EXPECT_EQ(fleet.done(), 2u);
}

TEST(VirtualFleet, ARadioThatHangsUpIsPulledAtOnce) {
    Faults hangs;
    hangs.hangUpAfterBlocks = 0;
    std::vector<VirtualRadio> radios;
    radios.push_back(withSerial("SN-1", hangs));
    radios.push_back(withSerial("SN-2"));
    VirtualFleet fleet(std::move(radios), 500ms);
    fleet.setTime(0ms);
    fleet.receive(kProgram); // the hang-up swallows even this
    EXPECT_FALSE(fleet.plugged());
    EXPECT_EQ(answering(fleet, 600ms), 2);
}

} // namespace
} // namespace orvik::radiosim
