// orvik-cli write-group against a fleet of virtual radios taking turns on one
// pseudo-terminal, as on a technician's bench.
#include "codeplug/factory_test_data.h"
#include "files/data_file.h"
#include "link/radio_image_map.h"
#include "platform/file_io.h"
#include "radiosim/sim_process.h"
#include "support/link_bench.h"
#include "support/plug_files.h"
#include "support/process_run.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orvik {
namespace {

using radiosim::test::SimProcess;

// Test blocks given to radios 1 and 2, in the uppercase hex form testBlockIn returns, so the test
// can show that each radio kept its own block through a group write.
const std::string kBlockA = "A1A2A30102A5A6A7A80304ABACADAEAF";
const std::string kBlockB = "B1B2B30105B5B6B7B80306BBBCBDBEBF";

// Splits on '\n' and drops the empty piece after a final newline: "h\nr1\n" gives {"h", "r1"}, and
// "" gives {}. When no newline follows, substr is asked for npos - at characters, so it takes the
// rest of the text.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        const auto end = text.find('\n', at);
        out.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return out;
}

// Each test starts one simulator fleet, and device holds the pseudo-terminal path that the
// simulator prints.
class CliWriteGroup : public ::testing::Test {
  protected:
    test::TestApp app;
    std::unique_ptr<SimProcess> sim;
    std::string device;

    std::filesystem::path path(const std::string& name) { return app.root.path() / name; }

    // One radio per entry: its options, each with a memory file of its own.
    void startFleet(const std::vector<std::vector<std::string>>& radios) {
        // Memory files are numbered from 1 so that memoryOf(n) finds radio n. Every radio after
        // the first is opened by "--next", so two radios give "--serial SN-A --memory radio1.mem
        // --next --serial SN-B --memory radio2.mem". Each memory starts as the RadioReadyPlug
        // image, which lets the tests compare an untouched radio against it.
        std::vector<std::string> args;
        for (std::size_t i = 0; i < radios.size(); ++i) {
            const auto memory = path("radio" + std::to_string(i + 1) + ".mem");
            WriteFileWhole(memory, test::RadioMemoryHolding(test::RadioReadyPlug()));
            if (i > 0)
                args.push_back("--next");
            args.insert(args.end(), radios[i].begin(), radios[i].end());
            args.insert(args.end(), {"--memory", memory.string()});
        }
        sim = std::make_unique<SimProcess>(args);
        // The simulator's first output line is the device path that the CLI is given with --port.
        const auto line = sim->firstLine();
        ASSERT_TRUE(line) << "orvik-radiosim did not start";
        device = *line;
    }

    // A missing memory file or one of the wrong size gives an all-zero image, so the comparisons
    // after it fail instead of reading out of range.
    RadioImage memoryOf(int radio) {
        RadioImage m{};
        const auto bytes = test::FileBytes(path("radio" + std::to_string(radio) + ".mem"));
        if (bytes && bytes->size() == m.size())
            std::copy(bytes->begin(), bytes->end(), m.begin());
        return m;
    }

    // The tests call this before memoryOf, so the memory files are read only after the simulator
    // process has exited.
    void stopFleet() {
        sim->terminate();
        sim->exitStatus();
    }

    // --app-dir comes before the command name. Each test's extra options are appended after --yes.
    std::vector<std::string> writeGroupArgs(std::vector<std::string> extra) {
        std::vector<std::string> args{"--app-dir",   app.bin().string(),
                                      "write-group", path("in.dat").string(),
                                      "--port",      device,
                                      "--log",       path("session.csv").string(),
                                      "--yes"};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }
};

// What a write can change: everything but the information area, the password and the test
// block.
std::vector<uint8_t> writable(const RadioImage& m) {
    // Concatenates every half-open range [first, end) in kWriteRanges order, so two images compare
    // equal exactly when every writable byte matches.
    std::vector<uint8_t> bytes;
    for (const auto& range : image_map::kWriteRanges)
        bytes.insert(bytes.end(), m.begin() + static_cast<std::ptrdiff_t>(range.first),
                     m.begin() + static_cast<std::ptrdiff_t>(range.end));
    return bytes;
}

// Keeps only bytes 0 to 9 as digits and skips the others, so bytes 1, 0, 1 followed by filler read
// as "101".
std::string selfIdIn(const RadioImage& m) {
    std::string id;
    for (std::size_t a = image_map::kSelfId; a < image_map::kSelfId + image_map::kSelfIdWidth; ++a)
        if (m[a] <= 9)
            id += static_cast<char>('0' + m[a]);
    return id;
}

// Bytes 496 to 511 become 32 hex characters, high nibble first, so the byte 0xA1 becomes "A1".
std::string testBlockIn(const RadioImage& m) {
    static const char* digits = "0123456789ABCDEF";
    std::string hex;
    for (std::size_t a = 496; a < 512; ++a) {
        hex += digits[m[a] >> 4];
        hex += digits[m[a] & 15];
    }
    return hex;
}

// Two good radios with calibrations of their own, one of another band, one that hangs up
// in the middle of its write: verified, verified, refused, failed, and exit status 1.
TEST_F(CliWriteGroup, FourRadiosEachLoggedAsTheyAreDone) {
    std::ofstream(app.bin() / "TestData.ini") << kTestModeAccessCode;
    test::WritePlug(path("in.dat"), test::RadioReadyPlug());
    // Test data of the document's own never goes into a group.
    test::WriteBytes(path("in.ted"), std::vector<uint8_t>(32, 0x11));
    // Radio 3 is given band 0, which the report prints as 136 - 174 MHz. Radio 4 is given the
    // --hang-up-after option.
    startFleet({{"--test-block", kBlockA, "--serial", "SN-A"},
                {"--test-block", kBlockB, "--serial", "SN-B"},
                {"--band", "0", "--serial", "SN-C"},
                {"--serial", "SN-D", "--hang-up-after", "90"}});
    // This snapshot is taken before the run so the test can show that refusing radio 3 wrote
    // nothing to it.
    const auto refusedBefore = memoryOf(3);

    const auto r = test::RunProgram(ORVIK_BIN_DIR "/orvik-cli",
                                    writeGroupArgs({"--count", "4", "--verify", "--self-id", "101",
                                                    "--backup", path("backups").string()}),
                                    120);
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_NE(r.out.find("Radio 1: verified (RM40A, 400 - 480 MHz, V300, serial SN-A, Self ID "
                         "101)"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Radio 3: refused (RM40A, 136 - 174 MHz, V300, serial SN-C): Another "
                         "band"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Programmed: 2. Refused: 1. Failed: 1."), std::string::npos) << r.out;

    // The log holds a header line plus one row per radio, five lines in all, so log[i + 1] is
    // radio i + 1.
    const auto log = lines(ReadTextFile(path("session.csv")).value_or(""));
    ASSERT_EQ(log.size(), 5u) << r.out;
    const char* results[] = {",verified,", ",verified,", ",refused,", ",failed,"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(log[i + 1].starts_with(std::to_string(i + 1) + ",")) << log[i + 1];
        EXPECT_NE(log[i + 1].find(results[i]), std::string::npos) << log[i + 1];
    }
    EXPECT_NE(log[1].find(",SN-A,101,"), std::string::npos) << log[1];

    stopFleet();
    // Self ID steps by one for each programmed radio: 101 is given, and radio 2 gets 102.
    EXPECT_EQ(selfIdIn(memoryOf(1)), "101");
    EXPECT_EQ(selfIdIn(memoryOf(2)), "102");
    // These blocks differ from the 0x11 bytes in in.ted, which shows that the document's test data
    // was not written.
    EXPECT_EQ(testBlockIn(memoryOf(1)), kBlockA);
    EXPECT_EQ(testBlockIn(memoryOf(2)), kBlockB);
    EXPECT_EQ(writable(memoryOf(3)), writable(refusedBefore)) << "the refused radio is untouched";
}

// Ctrl+C ends the session after the radio in hand; what was done is logged.
TEST_F(CliWriteGroup, InterruptedSessionLogsWhatItDidAndEndsCleanly) {
    test::WritePlug(path("in.dat"), test::RadioReadyPlug());
    startFleet({{"--serial", "SN-A"}, {"--serial", "SN-B"}});
    const auto out = path("out.txt");
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // Standard error is passed as -1 and only standard output is captured, in a file.
    const pid_t pid = test::SpawnProgram(ORVIK_BIN_DIR "/orvik-cli", writeGroupArgs({}), outFd, -1);
    ::close(outFd);
    ASSERT_GT(pid, 0);
    // A single deadline bounds both the wait for radio 1 and the wait for the exit.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Two log lines, the header and radio 1's row, mean radio 1 is done, so SIGINT arrives while
    // the session waits for radio 2.
    while (lines(ReadTextFile(path("session.csv")).value_or("")).size() < 2 &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::kill(pid, SIGINT);
    int status = -1;
    // WNOHANG polling keeps a process that does not stop from holding the test past the deadline.
    while (::waitpid(pid, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal instead of by itself";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const auto printed = ReadTextFile(out).value_or("");
    EXPECT_NE(printed.find("Radio 1: written"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Programmed: 1. Refused: 0. Failed: 0."), std::string::npos) << printed;
    EXPECT_EQ(lines(ReadTextFile(path("session.csv")).value_or("")).size(), 2u);
    stopFleet();
    // Radio 2's writable bytes still equal the image that startFleet gave it.
    EXPECT_EQ(writable(memoryOf(2)), writable(test::RadioMemoryHolding(test::RadioReadyPlug())))
        << "radio 2 was never written";
}

} // namespace
} // namespace orvik
