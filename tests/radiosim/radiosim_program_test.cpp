/*
 * Runs the built orvik-radiosim program with command-line options, reads the pseudo-terminal
 * device it prints as its first line, and drives that line as a host would. The tests check
 * replies, the memory file on disk before and after exit, reconnecting, hanging up, and the exit
 * statuses for bad options, help and a broken memory file.
 */
#include "radiosim/sim_process.h"
#include "support/temp_dir.h"

#include "support/plug_files.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvik::radiosim {
namespace {

using namespace test;

// The same sixteen bytes the first test passes to --test-block in hex.
const Bytes kTestBlock{0x80, 0x40, 0x20, 0x01, 0x90, 0x11, 0x22, 0x33,
                       0x44, 0x02, 0x00, 0x55, 0x66, 0x77, 0x88, 0x00};

// 1024 bytes where byte i is i*3 + i/256, truncated to a byte. Byte 256 is 0x01, so the blocks
// differ from one another.
Bytes patternMemory() {
    Bytes memory(1024);
    for (std::size_t i = 0; i < memory.size(); ++i)
        memory[i] = static_cast<uint8_t>(i * 3 + (i >> 8));
    return memory;
}

// The reply to a read: 'W', the address, 16, then the 16 memory bytes from that address.
Bytes dataReply(uint16_t address, const Bytes& memory) {
    return concat({{'W', static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address), 16},
                   Bytes(memory.begin() + address, memory.begin() + address + 16)});
}

class RadiosimProgram : public ::testing::Test {
  protected:
    std::filesystem::path memoryFile() const { return dir.path() / "radio.bin"; }
    orvik::test::TempDir dir;
};

TEST_F(RadiosimProgram, ServesAWholeTransferAndKeepsTheMemoryFile) {
    const Bytes initial = patternMemory();
    ASSERT_TRUE(WriteFileWhole(memoryFile(), initial));
    SimProcess sim({"--model", "RM40B", "--band", "1", "--version", "V200", "--stunned",
                    "--password", "12", "--test-block", "80402001901122334402005566778800",
                    "--pace", "--reply-delay", "5", "--memory", memoryFile().string()});
    const auto device = sim.firstLine();
    ASSERT_TRUE(device);
    SerialLine line(*device);
    ASSERT_TRUE(line.isOpen());

    // The memory as the options leave it: the test block at 496 and the password "12" at 492,
    // padded to four bytes with 0xFF.
    Bytes expected = initial;
    std::copy(kTestBlock.begin(), kTestBlock.end(), expected.begin() + 496);
    expected[492] = '1';
    expected[493] = '2';
    expected[494] = expected[495] = 0xFF;

    EXPECT_EQ(line.exchange(kProgram, 1), kAck);
    // The reply carries the model, band 1 and version from the options, and --stunned shows as
    // 0x40 in the thirteenth byte.
    EXPECT_EQ(line.exchange(kIdentify, 14),
              (Bytes{'P', 'R', 'M', '4', '0', 'B', 1, 0, 'V', '2', '0', '0', 0x40, 0}));
    EXPECT_EQ(line.exchange(kAck, 1), kAck);
    EXPECT_EQ(line.exchange(readCommand(480), 20), dataReply(480, expected));
    EXPECT_EQ(line.exchange(readCommand(496), 20), dataReply(496, expected));
    EXPECT_EQ(line.exchange(readCommand(912), 20), dataReply(912, expected));

    const Bytes block(16, 0xA5);
    std::copy(block.begin(), block.end(), expected.begin() + 512);
    // The written block is part of the file contents expected after leaving.
    EXPECT_EQ(line.exchange(writeCommand(512, block), 1), kAck);
    EXPECT_EQ(line.exchange({0x85, 2, 0x06}, 1), kAck);
    EXPECT_EQ(line.exchange(kLeave, 1), kAck);
    // Saved before the last acknowledge left.
    EXPECT_EQ(orvik::test::FileBytes(memoryFile()), expected);

    // SIGTERM ends the program with status 0, and the file stays as it was saved.
    sim.terminate();
    EXPECT_EQ(sim.exitStatus(), 0);
    EXPECT_EQ(orvik::test::FileBytes(memoryFile()), expected);
}

TEST_F(RadiosimProgram, NewMemoryFileIsWrittenAtExit) {
    SimProcess sim({"--password", "AB", "--memory", memoryFile().string()});
    ASSERT_TRUE(sim.firstLine());
    sim.terminate();
    EXPECT_EQ(sim.exitStatus(), 0);
    // A memory file that did not exist is written as 1024 bytes of 0xFF with the password in them.
    Bytes expected(1024, 0xFF);
    expected[492] = 'A';
    expected[493] = 'B';
    EXPECT_EQ(orvik::test::FileBytes(memoryFile()), expected);
}

TEST_F(RadiosimProgram, ClientMayCloseAndComeBack) {
    SimProcess sim({});
    const auto device = sim.firstLine();
    ASSERT_TRUE(device);
    {
        // Closing this line after the handshake and opening the device again keeps the radio in
        // programming, so Identify is still answered.
        SerialLine line(*device);
        EXPECT_EQ(line.exchange(kProgram, 1), kAck);
    }
    SerialLine again(*device);
    EXPECT_EQ(again.exchange(kIdentify, 14), kIdentity);
}

TEST_F(RadiosimProgram, HangUpEndsTheProgram) {
    SimProcess sim({"--hang-up-after", "1"});
    const auto device = sim.firstLine();
    ASSERT_TRUE(device);
    SerialLine line(*device);
    EXPECT_EQ(line.exchange(kProgram, 1), kAck);
    // With --hang-up-after 1, this read is the one block served. The acknowledge after it is only
    // sent, with no reply awaited.
    EXPECT_EQ(line.exchange(readCommand(0), 20).size(), 20u);
    line.exchange(kAck, 0);
    // The program ends on the hang-up with status 0, and the line then reports the other end gone.
    EXPECT_EQ(sim.exitStatus(), 0);
    EXPECT_TRUE(line.hungUp());
}

TEST_F(RadiosimProgram, RejectsBadCommandLines) {
    const std::vector<std::string> cases[] = {
        {"--frobnicate"},
        {"--band", "3"},
        {"--band"},
        {"--model", "RM40AB"},
        {"--model", ""},
        {"--version", "V3000"},
        {"--password", "12345"},
        {"--test-block", "0011"},
        {"--test-block", std::string(32, 'g')},
        {"--no-reply", "0"},
        {"--garble", "x"},
        {"--reply-delay", "-5"},
        {"--killed=yes"},
        {"--short", "1", "extra"},
        {"--corrupt-write", "1024"},
        {"--serial", std::string(17, '1')},
        {"--gap", "soon"},
        {"--next", "--band", "7"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front());
        SimProcess sim(args);
        // Each rejected command line prints nothing on standard output and exits with status 2.
        EXPECT_EQ(sim.restOfOutput(), "");
        EXPECT_EQ(sim.exitStatus(), 2);
    }
}

TEST_F(RadiosimProgram, HelpAndBrokenMemoryFile) {
    SimProcess help({"--help"});
    EXPECT_NE(help.restOfOutput().find("--hang-up-after BLOCKS"), std::string::npos);
    EXPECT_EQ(help.exitStatus(), 0);

    // A 1000-byte memory file is not a whole memory, so the program exits with 1 and leaves the
    // file at its size.
    ASSERT_TRUE(WriteFileWhole(memoryFile(), Bytes(1000, 0)));
    SimProcess broken({"--memory", memoryFile().string()});
    EXPECT_EQ(broken.restOfOutput(), "");
    EXPECT_EQ(broken.exitStatus(), 1);
    EXPECT_EQ(orvik::test::FileBytes(memoryFile())->size(), 1000u);
}

} // namespace
} // namespace orvik::radiosim
