// The command-line program against the virtual radio on a pseudo-terminal, through the real
// serial-port code: what a technician's cable would see.
#include "codeplug/codeplug_layout.h"
#include "codeplug/defaults.h"
#include "codeplug/factory_test_data.h"
#include "e2e/cli_radio_fixture.h"
#include "files/data_file.h"
#include "link/image_verify.h"
#include "platform/file_io.h"
#include "platform/hex_text.h"
#include "radiosim/sim_process.h"
#include "support/link_bench.h"
#include "support/plug_files.h"
#include "support/process_run.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvik {
namespace {

// Counts overlapping matches too, since each search restarts one character past the last hit.
int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// A ready plug carrying a marker message, so data read from the radio can be told from a locally
// built document.
CodePlug fieldDocument() {
    auto p = test::RadioReadyPlug();
    p.MessageLine1.set("FIELD");
    return p;
}

class CliRadio : public test::CliRadioFixture {
  protected:
    // By default the simulated radio starts with no extra options, holding the memory image of the
    // field document.
    void startRadio(std::vector<std::string> options = {},
                    const RadioImage& memory = test::RadioMemoryHolding(fieldDocument())) {
        CliRadioFixture::startRadio(std::move(options), memory);
    }

    // Reads through a separate TestApp, so nothing in this test's context takes part in opening
    // the file.
    CodePlug openedFile(const std::filesystem::path& file) {
        test::TestApp reader;
        EXPECT_TRUE(OpenDocument(reader.ctx, file));
        return reader.ctx.doc.working;
    }
};

TEST_F(CliRadio, ReadSavesWhatTheRadioHolds) {
    startRadio();
    const auto r = cli({"read", "--port", device, "--yes", path("out.dat").string()});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("Read Data Completed."), std::string::npos) << r.out;
    // The data file is 2019 bytes. A six-byte .NVD companion is written beside it under the same
    // stem.
    EXPECT_EQ(std::filesystem::file_size(path("out.dat")), 2019u);
    EXPECT_EQ(std::filesystem::file_size(path("out.NVD")), 6u);
    const auto read = openedFile(path("out.dat"));
    EXPECT_EQ(read.ChannelCount, 2);
    EXPECT_EQ(read.Channels[1].RxFrequency.value(), "44000000");
    EXPECT_EQ(read.MessageLine1.value(), "FIELD");
    // Here stderr is a pipe, not a terminal, so no carriage-return progress line may appear.
    EXPECT_EQ(r.err.find("\r["), std::string::npos) << "no progress bar off a terminal";
}

// What a write sends, a read brings back as the same document: empty priority slots stay
// the document's "none", so diff has nothing to report and a save changes nothing. (A write
// always allows the alert, so the document allows it too.)
TEST_F(CliRadio, AReadOfWhatWasWrittenIsTheSameDocument) {
    CodePlug doc = fieldDocument();
    doc.Scan.PriorityChannels[0] = 2;
    test::WritePlug(path("in.dat"), doc);
    test::WriteBytes(path("in.NVD"), {1, 0, 0, 0, 0, 0});
    startRadio();
    auto r = cli({"write", "--port", device, "--yes", path("in.dat").string()});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    r = cli({"read", "--port", device, "--yes", path("out.dat").string()});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    // Only slot 0 was set, and the other seven come back as 255. diff then finds nothing, which
    // shows the source file holds 255 there too.
    EXPECT_EQ(openedFile(path("out.dat")).Scan.PriorityChannels,
              (std::array<int16_t, 8>{2, 255, 255, 255, 255, 255, 255, 255}));
    r = cli({"diff", path("in.dat").string(), path("out.dat").string()});
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 0) << r.err;
}

// On a terminal the transfer draws its progress bar in place on stderr and wipes it at the
// end.
TEST_F(CliRadio, ProgressBarOnATerminal) {
    startRadio();
    // A fresh pseudo-terminal pair is opened. Its slave end is handed to the child, and the parent
    // closes its own copy right after spawning. The master end then sees EIO once the child exits.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master) | ::unlockpt(master), 0);
    const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    const pid_t pid = test::SpawnProgram(ORVIK_BIN_DIR "/orvik-cli",
                                         {"--app-dir", app.bin().string(), "read", "--port", device,
                                          "--yes", path("t.dat").string()},
                                         -1, terminal);
    ::close(terminal);
    ASSERT_GT(pid, 0);
    std::string shown;
    char buf[512];
    // Reading ends at the first failed read, or after 300 empty 100 ms polls in total. The idle
    // count is never reset by data.
    for (int idle = 0; idle < 300;) { // the program's end closes the terminal: EIO
        pollfd fd{master, POLLIN, 0};
        if (::poll(&fd, 1, 100) == 0) {
            ++idle;
            continue;
        }
        const auto n = ::read(master, buf, sizeof buf);
        if (n <= 0)
            break;
        shown.append(buf, static_cast<std::size_t>(n));
    }
    int status = -1;
    ::waitpid(pid, &status, 0);
    ::close(master);
    EXPECT_EQ(WEXITSTATUS(status), 0) << shown;
    EXPECT_NE(shown.find("\r[#"), std::string::npos) << shown;
    // Everything after the last percent sign follows the final bar. It must be only spaces and
    // carriage returns, and more than 40 characters, enough to blank the bar's line.
    const auto afterLastBar = shown.substr(shown.rfind('%') + 1);
    EXPECT_EQ(afterLastBar.find_first_not_of(" \r"), std::string::npos) << "wiped at the end";
    EXPECT_GT(afterLastBar.size(), 40u);
}

TEST_F(CliRadio, WriteLeavesTheEncodedImageInTheRadio) {
    auto doc = fieldDocument();
    doc.MessageLine1.set("WRITTEN");
    doc.Channels[0].RxFrequency.set("43000000");
    test::WritePlug(path("in.dat"), doc);
    RadioImage before = test::RadioMemoryHolding(fieldDocument());
    before[331] = 0;   // the radio's own reset permission
    before[460] = 'Q'; // information area
    before[492] = '7'; // programming password
    startRadio({}, before);
    const auto r =
        cli({"write", "--port", device, "--yes", "--password", "7", path("in.dat").string()});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("Write Data Completed."), std::string::npos) << r.out;

    const auto m = radioMemory();
    // A freshly started program's image is zero wherever the document has no field.
    auto fresh = before;
    // Only bytes 512 to 927 are cleared. The bytes set in the radio's image below 512, at 331, 460
    // and 492, stay as the radio had them.
    std::fill(fresh.begin() + 512, fresh.begin() + 928, uint8_t{0});
    auto expected = test::RadioMemoryHolding(doc, {}, fresh);
    // After a write, byte 328 is 1 and byte 331 keeps the radio's 0. Bytes 416 to 427 are copied
    // from the radio, so the comparison skips them.
    expected[328] = 1;
    expected[331] = 0;
    for (int a = 416; a < 428; ++a)
        expected[a] = m[a]; // the radio's identity block, checked below
    // Collecting every differing address makes a failure list them all, not only the first.
    std::vector<int> differences;
    for (int a = 0; a < 1024; ++a)
        if (m[a] != expected[a])
            differences.push_back(a);
    EXPECT_EQ(differences, std::vector<int>{});
    EXPECT_EQ(m[331], 0) << "the radio keeps its own byte 331";
    EXPECT_EQ(m[460], 'Q') << "blocks 432..511 are never written";
    // Bytes 417 to 421 of the identity block hold the model code.
    EXPECT_EQ(std::string(m.begin() + 417, m.begin() + 422), "RM40A");
}

// The first read's file, written back and read again, must match byte for byte.
TEST_F(CliRadio, ReadWriteReadRoundTrips) {
    startRadio();
    ASSERT_EQ(cli({"read", "--port", device, "--yes", path("a.dat").string()}).status, 0);
    ASSERT_EQ(cli({"write", "--port", device, "--yes", path("a.dat").string()}).status, 0);
    ASSERT_EQ(cli({"read", "--port", device, "--yes", path("b.dat").string()}).status, 0);
    EXPECT_EQ(test::FileBytes(path("a.dat")), test::FileBytes(path("b.dat")));
}

// Each case starts a new simulator, optionally locked with a password. Only a missing or wrong
// --password fails, with status 1 and the password failure text on stdout.
TEST_F(CliRadio, PasswordAbsentGivenOrWrong) {
    struct Case {
        const char* radioPassword;
        std::vector<std::string> extra;
        int status;
    };
    const Case cases[] = {
        {nullptr, {}, 0},
        {"4321", {"--password", "4321"}, 0},
        {"4321", {}, 1},
        {"4321", {"--password", "1234"}, 1},
    };
    for (const auto& c : cases) {
        std::vector<std::string> options;
        if (c.radioPassword)
            options = {"--password", c.radioPassword};
        startRadio(options);
        std::vector<std::string> args{"read", "--port", device, "--yes"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        args.push_back(path("p.dat").string());
        const auto r = cli(args);
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        EXPECT_EQ(r.out.find("PassWord Failure!") != std::string::npos, c.status != 0) << r.out;
        // Releases this case's simulator before the next case starts another on a new device.
        sim.reset();
    }
}

TEST_F(CliRadio, RadioIdentityDecidesWhatIsAllowed) {
    test::WritePlug(path("in.dat"), fieldDocument());
    struct Case {
        std::vector<std::string> identity;
        int readStatus;
        int writeStatus;
        const char* message;
    };
    // Killed, stunned and other-band radios can still be read, but a wrong model or version
    // refuses the read too. Every case refuses the write and prints its message, and none reports
    // completion.
    const Case cases[] = {
        {{"--killed"}, 0, 1, "Radio is killed,can't be written!"},
        {{"--stunned"}, 0, 1, "Radio is fainted,can't be written!"},
        {{"--model", "XR100"}, 1, 1, "Model type is wrong."},
        {{"--band", "0"}, 0, 1, "Frequency band is different,Overwrite?"},
        {{"--version", "V200"}, 1, 1, "Version of the data or radio: V2.00"},
    };
    for (const auto& c : cases) {
        startRadio(c.identity);
        const auto read = cli({"read", "--port", device, "--yes", path("r.dat").string()});
        EXPECT_EQ(read.status, c.readStatus) << c.message << read.out << read.err;
        const auto write = cli({"write", "--port", device, "--yes", path("in.dat").string()});
        EXPECT_EQ(write.status, c.writeStatus) << c.message << write.out << write.err;
        EXPECT_NE(write.out.find(c.message), std::string::npos) << write.out;
        EXPECT_EQ(write.out.find("Write Data Completed."), std::string::npos);
        sim.reset();
    }
}

TEST_F(CliRadio, SilentRadioIsAFailure) {
    startRadio({"--reply-delay", "5000"}); // every answer comes after the time-out
    const auto r = cli({"read", "--port", device, "--yes", path("x.dat").string()});
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_NE(r.out.find("Check Connection. Retry or Cancel?"), std::string::npos) << r.out;
    // A read that timed out leaves no output file.
    EXPECT_FALSE(std::filesystem::exists(path("x.dat")));
}

TEST_F(CliRadio, InformationAndTrace) {
    auto memory = test::RadioMemoryHolding(fieldDocument());
    const std::string serial = "SN-0001";
    // The bytes from 448 hold a NUL-terminated serial number. Byte 438 is set to band code 2,
    // which info shows as 400 - 480 MHz.
    std::copy(serial.begin(), serial.end(), memory.begin() + 448);
    memory[448 + serial.size()] = 0;
    memory[438] = 2;
    startRadio({}, memory);
    const auto r = cli({"info", "--port", device, "--trace"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("Serial Number: SN-0001\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Frequency: 400 - 480 MHz\n"), std::string::npos) << r.out;
    // With --trace, sent bytes appear after > and received bytes after <, in hex on stderr.
    EXPECT_NE(r.err.find("> 50 52 4F 47 52 41 4D"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("< 06"), std::string::npos) << r.err;
}

TEST_F(CliRadio, MissingPortAndUsageErrors) {
    // An absent device fails with status 1 and the port message on stdout. A missing file argument
    // or an unknown command is a usage error, status 2.
    const auto missing =
        cli({"read", "--port", "/dev/does-not-exist", "--yes", path("m.dat").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("Cannot Open Communication Port.\n/dev/does-not-exist: no such"),
              std::string::npos)
        << missing.out;
    EXPECT_EQ(cli({"read"}).status, 2);
    EXPECT_EQ(cli({"frobnicate", "--port", "x"}).status, 2);
}

TEST_F(CliRadio, WriteRefusesAFileItCannotOpen) {
    // At 100 bytes the file is too short to open as a data file, and write reports a file version
    // error.
    test::WriteBytes(path("short.dat"), std::vector<uint8_t>(100, 0));
    startRadio();
    const auto r = cli({"write", "--port", device, "--yes", path("short.dat").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("file version error."), std::string::npos) << r.out;
}

// A read is complete only once its file is saved; otherwise the data read is kept elsewhere.
TEST_F(CliRadio, ReadThatCannotBeSavedKeepsARecoveryFile) {
    startRadio();
    // A folder at the target name makes the save fail after the transfer has succeeded. The data
    // then goes to a file with -recovered added to the stem.
    std::filesystem::create_directory(path("taken.dat"));
    const auto r = cli({"read", "--port", device, "--yes", path("taken.dat").string()});
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_EQ(r.out.find("Read Data Completed."), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(path("taken.dat").string() + " could not be written: "), std::string::npos)
        << r.out;
    const auto recovery = path("taken-recovered.dat");
    EXPECT_NE(r.out.find("kept in " + recovery.string()), std::string::npos) << r.out;
    EXPECT_EQ(openedFile(recovery).MessageLine1.value(), "FIELD");
}

// A frequency that is no number is named, never shown as the band edge nor silently left
// out of the radio.
TEST_F(CliRadio, FrequencyThatIsNoNumberIsNamed) {
    auto doc = fieldDocument();
    // The A makes channel 2's RX text non-numeric. show marks it rather than printing a band edge,
    // and write refuses the whole file.
    doc.Channels[1].RxFrequency.set("44A00000");
    test::WritePlug(path("bad.dat"), doc);
    const auto show = cli({"show", path("bad.dat").string()});
    EXPECT_EQ(show.status, 0);
    EXPECT_NE(show.out.find("CH2  RX \"44A00000\" (not a number)"), std::string::npos) << show.out;
    EXPECT_EQ(show.out.find("Not IsNumeric"), std::string::npos) << show.out;

    startRadio();
    const auto write = cli({"write", "--port", device, "--yes", path("bad.dat").string()});
    EXPECT_EQ(write.status, 1);
    EXPECT_NE(write.out.find("CH2 RX frequency \"44A00000\" is not a number"), std::string::npos)
        << write.out;
    EXPECT_EQ(write.out.find("Write Data Completed."), std::string::npos) << write.out;
    // The radio's memory still equals the image it started with, so nothing was written.
    EXPECT_EQ(radioMemory(), test::RadioMemoryHolding(fieldDocument()));
}

// Looking at a file leaves every settings file of the program folder as it was.
TEST_F(CliRadio, ShowAndDiffWriteNoSettingsFile) {
    test::WritePlug(path("in.dat"), fieldDocument());
    // Records every path under the program folder with its modification time, sorted. Any file
    // created, removed or touched then shows up as a difference.
    const auto identity = [&] {
        std::vector<std::pair<std::string, std::filesystem::file_time_type>> files;
        for (const auto& e : std::filesystem::recursive_directory_iterator(app.bin()))
            files.emplace_back(e.path().string(), e.last_write_time());
        std::sort(files.begin(), files.end());
        return files;
    };
    const auto before = identity();
    EXPECT_EQ(cli({"show", path("in.dat").string()}).status, 0);
    EXPECT_EQ(cli({"diff", path("in.dat").string(), path("in.dat").string()}).status, 0);
    EXPECT_EQ(identity(), before);
}

TEST_F(CliRadio, DiffListsWhatDiffersAndSaysSoInItsStatus) {
    auto changed = fieldDocument();
    changed.Channels[1].RxFrequency.set("44062500");
    changed.MessageLine1.set("OTHER");
    test::WritePlug(path("a.dat"), fieldDocument());
    test::WritePlug(path("b.dat"), changed);
    // Both files get identical companions, so diff's findings come from the .dat contents alone.
    for (const char* companion : {"a.NVD", "b.NVD"})
        test::WriteBytes(path(companion), std::vector<uint8_t>(6, 0));
    const auto a = path("a.dat").string();
    const auto b = path("b.dat").string();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;
    };
    // diff exits 0 with no output for equal files and 1 with one line per differing field. It
    // exits 1 with a file error for a missing file, and 2 when given a single file.
    const Case cases[] = {
        {{"diff", a, a}, 0, ""},
        {{"diff", a, b}, 1, "channel 2 RX 440.00000 -> 440.62500\nmessage line 1 FIELD -> OTHER\n"},
        {{"diff", a, path("missing.dat").string()},
         1,
         "file error.\n" + path("missing.dat").string() + ": no such file.\n"},
        {{"diff", a}, 2, ""},
    };
    for (const auto& c : cases) {
        const auto r = cli(c.args);
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        EXPECT_EQ(r.out, c.out) << testing::PrintToString(c.args);
    }
}

// The radio holds what was written, or the verify names the address and the field that
// came back different.
TEST_F(CliRadio, WriteVerifyPassesOnASoundRadioAndNamesACorruptedByte) {
    auto doc = fieldDocument();
    doc.MessageLine1.set("VERIFIED");
    test::WritePlug(path("in.dat"), doc);
    const auto in = path("in.dat").string();
    struct Case {
        std::vector<std::string> radioOptions;
        int status;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{}, 0, {"Write Data Completed.", "Verify: the radio holds exactly what was written."}},
        {{"--corrupt-write", "35"},
         1,
         {"Write Data Completed.", "address 35 (channel 2): sent 0x", "channel 2 RX 440.00000 -> ",
          "Verify failed: the radio does not hold what was written."}},
        {{"--corrupt-write", "353"},
         1,
         {"address 353 (message line 1): sent 0x45, radio holds 0xBA",
          "message line 1 VERIFIED -> "}},
    };
    for (const auto& c : cases) {
        startRadio(c.radioOptions);
        const auto r = cli({"write", "--verify", "--port", device, "--yes", in});
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        // Each line once: a field is not listed twice, nor the write reported as unfinished.
        for (const auto& line : c.lines)
            EXPECT_EQ(occurrences(r.out, line), 1) << line << "\n" << r.out;
        EXPECT_EQ(r.out.find("did not finish"), std::string::npos) << r.out;
        // The stand-alone verify of the same file gives the same answer.
        const auto again = cli({"verify", "--port", device, "--yes", in});
        // The stand-alone verify must reach the same status without writing anything.
        EXPECT_EQ(again.status, c.status) << again.out << again.err;
        EXPECT_EQ(again.out.find("Write Data Completed."), std::string::npos) << again.out;
        sim.reset();
    }
}

// The backup holds what the radio held; when it cannot be taken, the radio is not written.
TEST_F(CliRadio, BackupBeforeWriteKeepsTheRadiosDataOrWritesNothing) {
    auto doc = fieldDocument();
    doc.MessageLine1.set("NEW");
    test::WritePlug(path("in.dat"), doc);
    const auto before = test::RadioMemoryHolding(fieldDocument());
    // A regular file named a-file means a-file/backups can never be created, which the third case
    // relies on.
    std::ofstream(path("a-file")) << "x";
    struct Case {
        std::vector<std::string> radioOptions;
        std::string folder;
        int status;
        const char* says;
    };
    // In the second case the read for the backup fails, and in the third the backup folder cannot
    // be made. Either way the radio keeps its image and no .dat backup exists.
    const Case cases[] = {
        {{}, path("backups").string(), 0, "What the radio held before the write is kept in:"},
        {{"--hang-up-after", "5"},
         path("backups-2").string(),
         1,
         "The radio could not be read for the backup, so nothing was written."},
        {{},
         (path("a-file") / "backups").string(),
         1,
         "The backup could not be saved, so nothing was written:"},
    };
    for (const auto& c : cases) {
        startRadio(c.radioOptions, before);
        const auto r = cli(
            {"write", "--backup", c.folder, "--port", device, "--yes", path("in.dat").string()});
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
        const auto radio = radioMemory();
        std::vector<std::filesystem::path> backups;
        std::error_code ec;
        // The error_code overload gives an empty loop when the folder does not exist, as in the
        // failing cases.
        for (const auto& entry : std::filesystem::directory_iterator(c.folder, ec))
            if (entry.path().extension() == ".dat")
                backups.push_back(entry.path());
        if (c.status != 0) {
            EXPECT_EQ(radio, before);
            EXPECT_TRUE(backups.empty());
            continue;
        }
        // An empty result means the radio holds the document's image. The reopened backup must
        // likewise match the memory from before the write.
        EXPECT_TRUE(CompareWrittenImage(test::RadioMemoryHolding(doc), radio).empty());
        ASSERT_EQ(backups.size(), 1u);
        // Backup names begin with the model and the band.
        EXPECT_TRUE(backups[0].filename().string().starts_with("RM40A-400-480MHz-")) << backups[0];
        EXPECT_NE(r.out.find(backups[0].string()), std::string::npos) << r.out;
        EXPECT_TRUE(
            CompareWrittenImage(test::RadioMemoryHolding(openedFile(backups[0])), before).empty());
    }
}

// In factory test mode a file read from radio A carries A's calibration; written into
// radio B it stays out of B unless --test-data asks for it.
TEST_F(CliRadio, AnotherRadiosCalibrationGoesOutOnlyWithTestData) {
    // Writing the access code into TestData.ini turns on factory test mode, so a read also saves a
    // .ted file beside the data file.
    std::ofstream(app.bin() / "TestData.ini") << kTestModeAccessCode;
    const std::string blockA = "0102037F0405060708097F0A0B0C0D0E";
    const std::string blockB = "1112137F1415161718197F1A1B1C1D1E";
    // Hex text of bytes 496 to 511, the calibration block compared below.
    const auto heldBlock = [](const RadioImage& m) {
        std::string hex;
        for (int a = 496; a < 512; ++a)
            hex += HexText(m[a], 2);
        return hex;
    };
    startRadio({"--test-block", blockA});
    ASSERT_EQ(cli({"read", "--port", device, "--yes", path("a.dat").string()}).status, 0);
    radioMemory();
    ASSERT_TRUE(std::filesystem::exists(path("a.ted")));

    // Without --test-data the write completes but skips block 496. The trace shows no frame for
    // that block, and radio B keeps its own block.
    startRadio({"--test-block", blockB});
    auto r = cli({"write", "--port", device, "--yes", "--trace", path("a.dat").string()});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("The radio keeps its own factory test data."), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("--test-data"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("# test data not written (block 496)"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("> 57 01 F0 10"), std::string::npos) << "block 496 never goes out";
    EXPECT_EQ(heldBlock(radioMemory()), blockB);

    // With --test-data, radio A's block from a.ted replaces B's.
    startRadio({"--test-block", blockB});
    r = cli({"write", "--port", device, "--yes", "--test-data", path("a.dat").string()});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("The radio's factory test data was replaced."), std::string::npos)
        << r.out;
    EXPECT_EQ(heldBlock(radioMemory()), blockA);

    // --test-data with read is a usage error, status 2.
    r = cli({"read", "--port", device, "--test-data", path("b.dat").string()});
    EXPECT_EQ(r.status, 2) << "--test-data goes with write";
}

TEST_F(CliRadio, VerifyOfAnotherFileFails) {
    startRadio();
    auto other = fieldDocument();
    // A different PF1 setting makes the file differ from the radio at address 336. Verify names
    // that address with the key and its value.
    other.Keys.Key[0] = 4;
    test::WritePlug(path("other.dat"), other);
    const auto r = cli({"verify", "--port", device, "--yes", path("other.dat").string()});
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_NE(r.out.find("address 336 (key PF1)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("PF1 Scan -> "), std::string::npos) << r.out;
}

// A folder where a file belongs is refused with a message by every program, never a crash.
TEST_F(CliRadio, ProgramsGivenAFolderForAFileRefuseIt) {
    const auto folder = path("folder.dat");
    std::filesystem::create_directory(folder);
    // A name that is not a data file's: after --virtual-radio it names the radio's memory.
    const auto memoryFolder = path("memory");
    std::filesystem::create_directory(memoryFolder);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The offscreen platform set above lets the graphical orvik start without a display. Each
    // program must exit with status 1 and print its message on stdout or stderr.
    struct Case {
        std::string program;
        std::vector<std::string> args;
        const char* message;
    };
    const std::string bin = ORVIK_BIN_DIR;
    const std::string appDir = app.bin().string();
    const Case cases[] = {
        {bin + "/orvik-cli", {"--app-dir", appDir, "show", folder.string()}, "file error."},
        {bin + "/orvik-cli",
         {"--app-dir", appDir, "write", "--port", "x", folder.string()},
         "file error."},
        {bin + "/orvik-radiosim", {"--memory", folder.string()}, "cannot read"},
        {bin + "/orvik",
         {"--app-dir", appDir, "--virtual-radio", memoryFolder.string()},
         "is not a virtual radio memory file"},
    };
    for (const auto& c : cases) {
        const auto r = test::RunProgram(c.program, c.args);
        EXPECT_EQ(r.status, 1) << c.program << r.out << r.err;
        EXPECT_NE((r.out + r.err).find(c.message), std::string::npos) << r.out << r.err;
    }
}

} // namespace
} // namespace orvik
