// orvik-cli as real processes under what the world does to them: signals in the middle of a
// transfer, saves that race, file-size limits, damaged program files and hostile texts.
#include "codeplug/codeplug_layout.h"
#include "e2e/cli_radio_fixture.h"
#include "files/data_file.h"
#include "platform/file_io.h"
#include "radiosim/sim_process.h"
#include "support/folder_names.h"
#include "support/link_bench.h"
#include "support/plug_files.h"
#include "support/process_run.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orvik {
namespace {

using Path = std::filesystem::path;

std::string fileText(const Path& file) {
    const auto bytes = ReadFileBytes(file, kTextFileLimit);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string{};
}

void writeText(const Path& file, const std::string& text) {
    WriteFileWhole(file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// The last frame the program sent, as the trace shows it ("45" for the leave command).
std::string lastSent(const std::string& trace) {
    std::string last;
    std::size_t at = 0;
    while ((at = trace.find(" > ", at)) != std::string::npos) {
        at += 3;
        last = trace.substr(at, trace.find('\n', at) - at);
    }
    return last;
}

CodePlug documentWith(const char* message) {
    auto p = test::RadioReadyPlug();
    p.MessageLine1.set(message);
    return p;
}

class CliRobustness : public test::CliRadioFixture {
  protected:
    // orvik-cli with `signal` sent after `delayMs`; its output is kept in files so that a
    // process that stops printing cannot block the test.
    test::ProcessResult cliSignalled(std::vector<std::string> args, int signal, int delayMs) {
        const auto outFile = path("out.txt"), errFile = path("err.txt");
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const pid_t pid =
            test::SpawnProgram(ORVIK_BIN_DIR "/orvik-cli", withAppDir(std::move(args)), out, err);
        ::close(out);
        ::close(err);
        test::ProcessResult r;
        if (pid < 0)
            return r;
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(pid, signal);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (WIFEXITED(status))
            r.status = WEXITSTATUS(status);
        else if (WIFSIGNALED(status))
            r.status = 128 + WTERMSIG(status);
        r.out = fileText(outFile);
        r.err = fileText(errFile);
        return r;
    }
};

// A paced write with backup and verify takes about five seconds on the virtual radio: the
// backup read first, the write from about 1.8 s, the read back from about 3.2 s. Whatever the
// step a signal lands in, the radio is told to leave program mode, the user is told what the
// radio holds, and the status says which signal ended the run.
TEST_F(CliRobustness, SignalsDuringAWriteStopItSafely) {
    struct Case {
        int signal;
        int delayMs;
        int status;
    };
    const Case cases[] = {
        {SIGINT, 800, 130},  {SIGINT, 2000, 130}, {SIGTERM, 2400, 143},
        {SIGHUP, 2800, 129}, {SIGINT, 4000, 130},
    };
    const auto oldMemory = test::RadioMemoryHolding(documentWith("OLD"));
    test::WritePlug(path("new.dat"), documentWith("NEW"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.signal) + " at " + std::to_string(c.delayMs) + " ms");
        std::filesystem::remove_all(path("backups"));
        startRadio({"--pace"}, oldMemory);
        const auto r =
            cliSignalled({"write", "--backup", path("backups").string(), "--verify", "--trace",
                          "--port", device, "--yes", path("new.dat").string()},
                         c.signal, c.delayMs);
        const auto memory = radioMemory();
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        EXPECT_EQ(lastSent(r.err), "45") << "the leave command goes out last\n" << r.err;
        EXPECT_NE(r.out.find("Stopped by SIG"), std::string::npos) << r.out;
        const bool cancelledWrite = r.out.find("Writing was cancelled") != std::string::npos;
        const bool completedWrite = r.out.find("Write Data Completed.") != std::string::npos;
        const bool nothingWritten = r.out.find("nothing was written") != std::string::npos;
        EXPECT_TRUE(cancelledWrite || completedWrite || nothingWritten) << r.out;
        if (memory != oldMemory) {
            EXPECT_TRUE(cancelledWrite || completedWrite) << "a changed radio is described\n"
                                                          << r.out;
        }
        if (cancelledWrite || completedWrite) {
            std::error_code ec;
            ASSERT_TRUE(std::filesystem::is_directory(path("backups"), ec));
            const auto backups = test::NamesIn(path("backups"));
            const auto backup = std::find_if(backups.begin(), backups.end(),
                                             [](const auto& n) { return n.ends_with(".dat"); });
            ASSERT_NE(backup, backups.end());
            EXPECT_NE(r.out.find((path("backups") / *backup).string()), std::string::npos)
                << "the message names the backup\n"
                << r.out;
        }
    }
}

// A read stopped by a signal leaves the file it was to write as it was.
TEST_F(CliRobustness, ASignalledReadLeavesTheFileAsItWas) {
    test::WritePlug(path("kept.dat"), documentWith("KEPT"));
    const auto before = test::FileBytes(path("kept.dat"));
    for (const int signal : {SIGINT, SIGTERM}) {
        startRadio({"--pace"}, test::RadioMemoryHolding(documentWith("RADIO")));
        const auto r = cliSignalled(
            {"read", "--trace", "--port", device, "--yes", path("kept.dat").string()}, signal, 700);
        radioMemory();
        EXPECT_EQ(r.status, 128 + signal) << r.out << r.err;
        EXPECT_EQ(lastSent(r.err), "45") << r.err;
        EXPECT_EQ(test::FileBytes(path("kept.dat")), before);
        EXPECT_FALSE(std::filesystem::exists(path("kept.NVD")));
    }
}

// Two imports into one file at once, many times: each that says "saved" put its own pair in
// place, each that failed says so, and the pair on disk is always one of the two, whole.
TEST_F(CliRobustness, ConcurrentSavesToOneFileNeverMix) {
    const std::pair<const char*, std::vector<uint8_t>> sources[] = {
        {"one", {1, 0, 0, 0, 0, 0}},
        {"two", {0, 1, 1, 1, 1, 1}},
    };
    writeText(path("plan.csv"), "Location,Name,Frequency\n3,,446.006250\n");
    std::vector<std::vector<uint8_t>> pairs;
    for (const auto& [name, companion] : sources) {
        test::WritePlug(path(std::string(name) + ".dat"), documentWith(name));
        test::WriteBytes(path(std::string(name) + ".NVD"), companion);
        const auto r = cli({"import-csv", path(std::string(name) + ".dat").string(),
                            path("plan.csv").string(), "-o", path("alone.dat").string()});
        ASSERT_EQ(r.status, 0) << r.out << r.err;
        auto pair = *test::FileBytes(path("alone.dat"));
        const auto nvd = *test::FileBytes(path("alone.NVD"));
        pair.insert(pair.end(), nvd.begin(), nvd.end());
        pairs.push_back(pair);
    }
    ASSERT_NE(pairs[0], pairs[1]);
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::filesystem::remove(path("same.dat"));
        std::filesystem::remove(path("same.NVD"));
        test::ProcessResult results[2];
        std::thread racers[2];
        for (int i = 0; i < 2; ++i)
            racers[i] = std::thread([&, i] {
                results[i] =
                    cli({"import-csv", path(std::string(sources[i].first) + ".dat").string(),
                         path("plan.csv").string(), "-o", path("same.dat").string()});
            });
        for (auto& t : racers)
            t.join();
        auto pair = test::FileBytes(path("same.dat")).value_or(std::vector<uint8_t>{});
        const auto nvd = test::FileBytes(path("same.NVD")).value_or(std::vector<uint8_t>{});
        pair.insert(pair.end(), nvd.begin(), nvd.end());
        int saved = 0;
        for (int i = 0; i < 2; ++i) {
            const bool said = results[i].out.find("same.dat saved.") != std::string::npos ||
                              results[i].err.find("same.dat saved.") != std::string::npos;
            EXPECT_EQ(said, results[i].status == 0) << results[i].out << results[i].err;
            saved += said;
        }
        if (saved == 1)
            EXPECT_EQ(pair, results[0].status == 0 ? pairs[0] : pairs[1]);
        else
            EXPECT_TRUE(pair == pairs[0] || pair == pairs[1]);
        const std::set<std::string> leftovers = test::NamesIn(app.root.path());
        for (const auto& name : leftovers)
            EXPECT_EQ(name.find("orvik-"), std::string::npos) << name;
    }
}

// Under a file-size limit a save fails as on a full disk: a message, status 1, the target as
// it was, and no temporary left behind. The process is not killed by SIGXFSZ.
TEST_F(CliRobustness, AFileSizeLimitFailsTheSaveLikeAFullDisk) {
    test::WritePlug(path("base.dat"), documentWith("BASE"));
    writeText(path("plan.csv"), "Location,Name,Frequency\n1,,446.006250\n");
    const std::string command = "ulimit -f 1; exec " ORVIK_BIN_DIR "/orvik-cli --app-dir '" +
                                app.bin().string() + "' import-csv '" + path("base.dat").string() +
                                "' '" + path("plan.csv").string() + "' -o '" +
                                path("x.dat").string() + "'";
    const auto before = test::NamesIn(app.root.path());
    const auto r = test::RunProgram("/bin/sh", {"-c", command});
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_NE((r.out + r.err).find("the disk is full"), std::string::npos) << r.out << r.err;
    EXPECT_EQ(test::NamesIn(app.root.path()), before);
}

// A Version.ini whose counts are huge, negative or no numbers costs nothing: show answers.
TEST_F(CliRobustness, ADamagedVersionFileDoesNotHangACommand) {
    test::WritePlug(path("a.dat"), test::SamplePlug());
    for (const char* count : {"2147483647", "-5", "lots"}) {
        std::string ini = "[Version]\nCurrentVersion=V300\nSoftVersionCount=";
        ini += count;
        ini += "\nFirmVersionCount=";
        ini += count;
        ini += "\n[Soft]\nVersion0=V300\n[Firm]\nFirm0=V300V300\n";
        writeText(app.bin() / "Version.ini", ini);
        const auto r = cli({"show", path("a.dat").string()});
        EXPECT_EQ(r.status, 0) << count << r.out << r.err;
    }
}

// Texts of files and radios reach the terminal with their control characters shown, never
// obeyed: no byte below 0x20 but newline and tab, in a pipe as on a terminal.
TEST_F(CliRobustness, ControlCharactersFromFilesAndRadiosArePrintedEscaped) {
    const std::string hostile = "\x1b[2J\x1b]0;owned\x07";
    auto plug = test::SamplePlug();
    plug.MessageLine1.set(hostile.substr(0, 8));
    test::WritePlug(path("hostile.dat"), plug);
    test::WritePlug(path("plain.dat"), test::SamplePlug());
    auto memory = test::RadioMemoryHolding(documentWith("X"));
    std::copy(hostile.begin(), hostile.end(), memory.begin() + 448);
    memory[448 + hostile.size()] = 0;
    startRadio({}, memory);
    const test::ProcessResult results[] = {
        cli({"show", path("hostile.dat").string()}),
        cli({"diff", path("plain.dat").string(), path("hostile.dat").string()}),
        cli({"info", "--port", device}),
    };
    for (const auto& r : results) {
        EXPECT_NE(r.out.find("\\x1b"), std::string::npos) << r.out;
        for (const char c : r.out)
            EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t')
                << "byte " << int(c) << " in\n"
                << r.out;
    }
}

// A data file named without the usual extension keeps its companion in its own folder.
TEST_F(CliRobustness, CompanionFilesStayInTheChosenFolder) {
    test::WritePlug(path("base.dat"), test::SamplePlug());
    writeText(path("ok.csv"), "Location,Name,Frequency\n1,,446.006250\n");
    std::filesystem::create_directory(path("sub"));
    const auto before = test::NamesIn(app.root.path());
    const auto r = cli({"import-csv", path("base.dat").string(), path("ok.csv").string(), "-o",
                        path("sub/ab").string()});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(test::NamesIn(app.root.path()), before) << "nothing written outside sub/";
    EXPECT_EQ(test::NamesIn(path("sub")), (std::set<std::string>{"ab", "ab.NVD"}));
    const auto shown = cli({"show", path("sub/ab").string()});
    EXPECT_EQ(shown.status, 0) << shown.out << shown.err;
}

} // namespace
} // namespace orvik
