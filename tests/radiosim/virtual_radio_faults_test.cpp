/*
 * Runs the seven commands of one host session through a VirtualRadio, one fault at a time, and
 * checks that only the reply the fault targets changes. Fault positions count received commands
 * from 1, while the reply vectors index them from 0, so noReplyTo = 2 empties r[1], the identity.
 * Further tests show that faulted commands still act on memory, that a write can corrupt one
 * stored byte, that counting runs across repeated handshakes, that data replies are counted apart,
 * and that a hung-up radio stays silent.
 */
#include "radiosim/radio_bytes.h"
#include "radiosim/virtual_radio.h"

#include <gtest/gtest.h>

#include <functional>

namespace orvik::radiosim {
namespace {

using namespace test;

const Bytes kBlock(16, 0x3C);

// One command at a time, as the host sends them: handshake, identify, acknowledge, password
// read, acknowledge, block write, leave.
std::vector<Bytes> session() {
    return {kProgram, kIdentify, kAck, readCommand(480), kAck, writeCommand(0, kBlock), kLeave};
}

std::vector<Bytes> runSession(VirtualRadio& radio) {
    std::vector<Bytes> replies;
    for (const auto& command : session())
        replies.push_back(radio.receive(command));
    return replies;
}

// A fresh radio's reply to reading 480: 'W', 0x01 0xE0 (480), 16, and sixteen 0xFF bytes.
const Bytes kPasswordReply = concat({{'W', 0x01, 0xE0, 16}, Bytes(16, 0xFF)});

std::vector<Bytes> healthyReplies() {
    return {kAck, kIdentity, kAck, kPasswordReply, kAck, kAck, kAck};
}

TEST(VirtualRadioFaults, EachFaultSpoilsOnlyItsReply) {
    const struct {
        const char* name;
        Faults faults;
        std::function<void(std::vector<Bytes>&)> spoil;
    } cases[] = {
        {"none", {}, [](auto&) {}},
        {"no reply to identify", {.noReplyTo = 2}, [](auto& r) { r[1].clear(); }},
        {"no reply to leave", {.noReplyTo = 7}, [](auto& r) { r[6].clear(); }},
        {"garbled acknowledge", {.garbleReplyTo = 1}, [](auto& r) { r[0] = {0xF9}; }},
        {"garbled identity", {.garbleReplyTo = 2}, [](auto& r) { r[1][0] = 0xAF; }},
        {"garbled data", {.garbleReplyTo = 4}, [](auto& r) { r[3][0] = 0xA8; }},
        {"short identity", {.shortReplyTo = 2}, [](auto& r) { r[1].pop_back(); }},
        {"short data", {.shortReplyTo = 4}, [](auto& r) { r[3].pop_back(); }},
        {"short acknowledge", {.shortReplyTo = 3}, [](auto& r) { r[2].clear(); }},
        {"wrong address", {.wrongAddressInDataReply = 1}, [](auto& r) { r[3][1] = 0x81; }},
        {"identity for handshake", {.identityForProgram = true}, [](auto& r) { r[0] = kIdentity; }},
        {"hang-up after one block",
         {.hangUpAfterBlocks = 1},
         [](auto& r) {
             // The password read is the one block served and is still answered. The three replies
             // after it are empty.
             r.resize(4);
             r.resize(7);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualRadio radio({}, c.faults);
        auto expected = healthyReplies();
        c.spoil(expected);
        EXPECT_EQ(runSession(radio), expected);
        // Only a hang-up fault leaves the radio hung up.
        EXPECT_EQ(radio.hungUp(), c.faults.hangUpAfterBlocks.has_value());
        // The log marks a command as answered exactly when its expected reply is not empty.
        for (std::size_t i = 0; i < radio.log().commands.size(); ++i)
            EXPECT_EQ(radio.log().commands[i].answered, !expected[i].empty())
                << "command " << i + 1;
    }
}

TEST(VirtualRadioFaults, UnansweredCommandsStillTakeEffect) {
    // No reply to the sixth command, the write: the block is still stored, and the leave still
    // ends programming.
    VirtualRadio radio({}, {.noReplyTo = 6});
    runSession(radio);
    EXPECT_TRUE(std::equal(kBlock.begin(), kBlock.end(), radio.memory().begin()));
    EXPECT_EQ(radio.log().blocksWritten(), 1u);
    EXPECT_FALSE(radio.programming());
}

TEST(VirtualRadioFaults, CorruptWriteSpoilsOneStoredByteAndNoReply) {
    // corruptWriteAt = 5 inverts byte 5 of the stored block, so 0x3C is kept as 0xC3, while every
    // reply stays healthy.
    VirtualRadio radio({}, {.corruptWriteAt = 5});
    EXPECT_EQ(runSession(radio), healthyReplies());
    Bytes expected = kBlock;
    expected[5] = static_cast<uint8_t>(~0x3C);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), radio.memory().begin()));
}

TEST(VirtualRadioFaults, FaultsCountTheRepeatedHandshake) {
    // The four handshakes are commands 1 to 4. The first gets no reply, the third gets the garbled
    // acknowledge, and the others get kAck.
    VirtualRadio radio({}, {.noReplyTo = 1, .garbleReplyTo = 3});
    EXPECT_TRUE(radio.receive(kProgram).empty());
    EXPECT_EQ(radio.receive(kProgram), kAck);
    EXPECT_EQ(radio.receive(kProgram), Bytes{0xF9});
    EXPECT_EQ(radio.receive(kProgram), kAck);
}

TEST(VirtualRadioFaults, WrongAddressCountsDataRepliesOnly) {
    // wrongAddressInDataReply = 2 targets the second data reply even with an acknowledge in
    // between. The read of 16 comes back with high byte 0x80 instead of 0x00, still at full
    // length.
    VirtualRadio radio({}, {.wrongAddressInDataReply = 2});
    ASSERT_EQ(radio.receive(kProgram), kAck);
    EXPECT_EQ(radio.receive(readCommand(0))[1], 0x00);
    ASSERT_EQ(radio.receive(kAck), kAck);
    const Bytes second = radio.receive(readCommand(16));
    EXPECT_EQ((std::array{second[1], second[2]}), (std::array<uint8_t, 2>{0x80, 0x10}));
    EXPECT_EQ(second.size(), 20u);
    EXPECT_EQ(radio.receive(readCommand(32))[1], 0x00);
}

TEST(VirtualRadioFaults, HungUpRadioStaysSilent) {
    const struct {
        unsigned blocks;
        std::size_t answered;
    } cases[] = {{0, 0}, {2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blocks);
        VirtualRadio radio({}, {.hangUpAfterBlocks = c.blocks});
        std::size_t answered = 0;
        for (const auto& command : {kProgram, readCommand(0), writeCommand(16, kBlock), kAck})
            answered += radio.receive(command).empty() ? 0 : 1;
        EXPECT_EQ(answered, c.answered);
        EXPECT_TRUE(radio.hungUp());
        // Once the radio has hung up, even a new handshake gets nothing.
        EXPECT_TRUE(radio.receive(kProgram).empty());
        EXPECT_TRUE(radio.receive(kIdentify).empty());
    }
}

} // namespace
} // namespace orvik::radiosim
