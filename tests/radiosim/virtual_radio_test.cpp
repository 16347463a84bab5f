/*
 * Drives a VirtualRadio directly with command bytes and checks its replies, command log and
 * memory. A fixture fills memory with a pattern and completes the handshake first. Other tests
 * cover what the radio ignores before programming, how it skips noise, that splitting the input
 * differently changes nothing, the identity bytes, the password kept in memory, the test block,
 * and the time bytes take on the wire.
 */
#include "radiosim/radio_bytes.h"
#include "radiosim/virtual_radio.h"
#include "radiosim/wire_time.h"

#include <gtest/gtest.h>

namespace orvik::radiosim {
namespace {

using namespace test;

Bytes memoryBytes(const VirtualRadio& radio, std::size_t address, std::size_t count) {
    return Bytes(radio.memory().begin() + static_cast<std::ptrdiff_t>(address),
                 radio.memory().begin() + static_cast<std::ptrdiff_t>(address + count));
}

// 'W', the address in two bytes, 16, then the 16 bytes memory holds there at the time of the call.
Bytes dataReply(const VirtualRadio& radio, uint16_t address) {
    return concat({{'W', static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address), 16},
                   memoryBytes(radio, address, 16)});
}

// No two blocks alike, so a block read from the wrong place shows.
void fillPattern(Memory& memory) {
    // Byte i is i ^ (i >> 8) ^ 0x5A, truncated to a byte. For i = 256 that gives 0x5B.
    for (std::size_t i = 0; i < memory.size(); ++i)
        memory[i] = static_cast<uint8_t>(i ^ (i >> 8) ^ 0x5A);
}

class ProgrammingRadio : public ::testing::Test {
  protected:
    void SetUp() override {
        fillPattern(radio.memory());
        // Every test of this fixture starts in programming.
        ASSERT_EQ(radio.receive(kProgram), kAck);
    }
    VirtualRadio radio;
};

TEST_F(ProgrammingRadio, AnswersEveryCommand) {
    const Bytes block{0xAA, 0xBB};
    // The cases run in order on one radio, so the write to 32 comes after the reads and the leave
    // comes last. Data replies are built from memory before any case runs, and the write at 32
    // does not touch those blocks. Phase marks log address 0 with the mark number as length.
    const struct {
        const char* name;
        Bytes command;
        Bytes reply;
        Command logged;
    } cases[] = {
        {"identify", {0x02}, kIdentity, {CommandKind::Identify}},
        {"acknowledge", {0x06}, kAck, {CommandKind::Acknowledge}},
        {"read password block",
         readCommand(480),
         dataReply(radio, 480),
         {CommandKind::ReadBlock, 480, 16}},
        {"read block 912",
         readCommand(912),
         dataReply(radio, 912),
         {CommandKind::ReadBlock, 912, 16}},
        {"write", writeCommand(32, block), kAck, {CommandKind::WriteBlock, 32, 2}},
        {"phase mark 1", {0x85, 1, 0x06}, kAck, {CommandKind::PhaseMark, 0, 1}},
        {"phase mark 2", {0x85, 2, 0x06}, kAck, {CommandKind::PhaseMark, 0, 2}},
        {"handshake again", kProgram, kAck, {CommandKind::Handshake}},
        {"leave", {'E'}, kAck, {CommandKind::Leave}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(radio.receive(c.command), c.reply);
        EXPECT_EQ(radio.log().commands.back(), c.logged);
    }
    // Every byte formed a command, so nothing was dropped. The tallies come to two reads, one
    // write and the leave.
    EXPECT_EQ(radio.log().droppedBytes, 0u);
    EXPECT_EQ(radio.log().blocksRead(), 2u);
    EXPECT_EQ(radio.log().blocksWritten(), 1u);
    EXPECT_TRUE(radio.log().leaveReceived());
    EXPECT_EQ(memoryBytes(radio, 32, 2), block);
}

TEST_F(ProgrammingRadio, WrittenBlockReadsBack) {
    Bytes block(16);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<uint8_t>(0xC0 + i);
    ASSERT_EQ(radio.receive(writeCommand(512, block)), kAck);
    // The reply carries the address back as 0x02 0x00 for 512.
    EXPECT_EQ(radio.receive(readCommand(512)), concat({{'W', 0x02, 0x00, 16}, block}));
}

TEST_F(ProgrammingRadio, BytesPastTheMemoryEnd) {
    const Bytes block(16, 0x11);
    // The write at 1016 runs 8 bytes past the 1024-byte memory. Only the first 8 bytes are stored,
    // and a read there returns those 8 followed by eight 0xFF bytes.
    ASSERT_EQ(radio.receive(writeCommand(1016, block)), kAck);
    EXPECT_EQ(memoryBytes(radio, 1016, 8), Bytes(8, 0x11));
    const Bytes reply = radio.receive(readCommand(1016));
    EXPECT_EQ(reply, concat({{'W', 0x03, 0xF8, 16}, Bytes(8, 0x11), Bytes(8, 0xFF)}));
}

TEST(VirtualRadio, UnderstandsOnlyTheHandshakeOutsideProgramming) {
    VirtualRadio radio;
    // Identify, acknowledge, leave, a phase mark and a read, all sent before the handshake: every
    // byte is dropped and nothing is logged.
    const Bytes notYet = concat({{0x02, 0x06, 'E', 0x85, 1, 0x06}, readCommand(0)});
    EXPECT_TRUE(radio.receive(notYet).empty());
    EXPECT_EQ(radio.log().droppedBytes, notYet.size());
    EXPECT_TRUE(radio.log().commands.empty());

    EXPECT_EQ(radio.receive(kProgram), kAck);
    EXPECT_TRUE(radio.programming());
    // Leave ends programming, after which Identify goes unanswered again.
    EXPECT_EQ(radio.receive(Bytes{'E'}), kAck);
    EXPECT_FALSE(radio.programming());
    EXPECT_TRUE(radio.receive(Bytes{0x02}).empty());
}

TEST(VirtualRadio, SkipsNoiseAndFindsTheNextCommand) {
    // In "broken handshake" the 11 dropped bytes are "PROGRAX" (7) and "PROG" (4), which is cut
    // off by the next P, and the final PROGRAM is answered. A stray P followed by X drops both
    // bytes.
    const struct {
        const char* name;
        bool programming;
        Bytes input;
        Bytes replies;
        std::size_t dropped;
    } cases[] = {
        {"broken handshake", false, bytesOf("PROGRAXPROGPROGRAM"), kAck, 11},
        {"noise before handshake", false, concat({{0x00, 0xFF, 'W', 0x13}, kProgram}), kAck, 4},
        {"unknown bytes", true, {0x00, 0x07, 0xFF, 'X', 0x02}, kIdentity, 4},
        {"phase mark without its end", true, {0x85, 1, 0x07, 0x06}, kAck, 3},
        {"stray P", true, concat({bytesOf("PX"), kAck}), kAck, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualRadio radio;
        if (c.programming) {
            ASSERT_EQ(radio.receive(kProgram), kAck);
        }
        EXPECT_EQ(radio.receive(c.input), c.replies);
        EXPECT_EQ(radio.log().droppedBytes, c.dropped);
    }
}

TEST(VirtualRadio, SameRepliesWhateverTheInputPieces) {
    const Bytes data(16, 0x42);
    // One session of eight commands in a single buffer, answered by one radio as a whole.
    const Bytes session = concat({kProgram,
                                  {0x02},
                                  kAck,
                                  readCommand(480),
                                  kAck,
                                  writeCommand(0, data),
                                  {0x85, 1, 0x06},
                                  {'E'}});
    VirtualRadio whole;
    const Bytes expected = whole.receive(session);
    ASSERT_EQ(whole.log().commands.size(), 8u);

    // The same bytes are fed in pieces of 1 to 13 bytes, so commands split across calls. Replies,
    // log and memory must all match the whole-buffer run.
    for (std::size_t piece : {1u, 2u, 3u, 5u, 7u, 13u}) {
        SCOPED_TRACE(piece);
        VirtualRadio radio;
        Bytes replies;
        for (std::size_t at = 0; at < session.size(); at += piece) {
            // The last piece is shorter when the session length is not a multiple of the piece
            // size.
            const auto part = std::span(session).subspan(at, std::min(piece, session.size() - at));
            const Bytes r = radio.receive(part);
            replies.insert(replies.end(), r.begin(), r.end());
        }
        EXPECT_EQ(replies, expected);
        EXPECT_EQ(radio.log().commands, whole.log().commands);
        EXPECT_EQ(radio.memory(), whole.memory());
    }
}

TEST(VirtualRadio, IdentityReportsWhatItWasGiven) {
    // Identity bytes: 'P', the model padded with spaces to five characters, the band, 0, the
    // version padded to four characters, a flag byte, and 0. In the flag byte the first flag adds
    // 0x80 and the second adds 0x40.
    const struct {
        RadioIdentity identity;
        Bytes reply;
    } cases[] = {
        {{"RM40B", 0, "V200", false, false},
         {'P', 'R', 'M', '4', '0', 'B', 0, 0, 'V', '2', '0', '0', 0x00, 0}},
        {{"RM40A", 1, "V300", true, false},
         {'P', 'R', 'M', '4', '0', 'A', 1, 0, 'V', '3', '0', '0', 0x80, 0}},
        {{"RM40A", 2, "V300", false, true},
         {'P', 'R', 'M', '4', '0', 'A', 2, 0, 'V', '3', '0', '0', 0x40, 0}},
        {{"RM4", 2, "V3", true, true},
         {'P', 'R', 'M', '4', ' ', ' ', 2, 0, 'V', '3', ' ', ' ', 0xC0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identity.model + " " + c.identity.version);
        VirtualRadio radio(c.identity);
        ASSERT_EQ(radio.receive(kProgram), kAck);
        EXPECT_EQ(radio.receive(Bytes{0x02}), c.reply);
    }
}

TEST(VirtualRadio, PasswordLivesInTheMemory) {
    VirtualRadio radio;
    // A fresh radio's password bytes are all 0xFF, which reads as no password.
    EXPECT_EQ(radio.password(), "");
    ASSERT_TRUE(radio.setPassword("12"));
    // The password sits at 492 in four bytes, with unused bytes set to 0xFF.
    EXPECT_EQ(memoryBytes(radio, 492, 4), (Bytes{'1', '2', 0xFF, 0xFF}));
    EXPECT_EQ(radio.password(), "12");

    ASSERT_EQ(radio.receive(kProgram), kAck);
    // Reading the block at 480 returns the password. Memory 492 is 12 bytes into the block, plus
    // the 4-byte header, so it lands in reply bytes 16 to 19.
    const Bytes reply = radio.receive(readCommand(480));
    ASSERT_EQ(reply.size(), 20u);
    EXPECT_EQ(Bytes(reply.begin() + 16, reply.end()), (Bytes{'1', '2', 0xFF, 0xFF}));

    // More than four characters, or a 0xFF byte, is refused and the stored password stays.
    EXPECT_FALSE(radio.setPassword("12345"));
    EXPECT_FALSE(radio.setPassword(std::string_view("1\xFF", 2)));
    EXPECT_EQ(radio.password(), "12");

    ASSERT_TRUE(radio.setPassword("ABCD"));
    EXPECT_EQ(radio.password(), "ABCD");
    // A zero byte ends the password early.
    radio.memory()[494] = 0x00;
    EXPECT_EQ(radio.password(), "AB");
    // An empty password sets all four bytes back to 0xFF.
    ASSERT_TRUE(radio.setPassword(""));
    EXPECT_EQ(memoryBytes(radio, 492, 4), Bytes(4, 0xFF));
}

TEST(VirtualRadio, TestBlockAnswersBlock496) {
    VirtualRadio radio;
    // Block bytes are i*7, so they stand out from a fresh memory's 0xFF.
    std::array<uint8_t, kTestBlockLength> block{};
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<uint8_t>(i * 7);
    // Set before the handshake, the block is what a read of 496 (0x01F0) returns.
    radio.setTestBlock(block);
    ASSERT_EQ(radio.receive(kProgram), kAck);
    EXPECT_EQ(radio.receive(readCommand(496)),
              concat({{'W', 0x01, 0xF0, 16}, Bytes(block.begin(), block.end())}));
}

TEST(WireTime, TenBitsToTheByte) {
    using namespace std::chrono_literals;
    // Ten bits per byte at the default 9600 baud: 96 bytes are 960 bits, or 100 ms. One byte is
    // 10/9600 s, which is 1041666 ns after truncation.
    EXPECT_EQ(WireTime(96), 100ms);
    EXPECT_EQ(WireTime(1), 1041666ns);
    // At 1200 baud, 12 bytes are 120 bits, again 100 ms.
    EXPECT_EQ(WireTime(12, 1200), 100ms);
}

} // namespace
} // namespace orvik::radiosim
