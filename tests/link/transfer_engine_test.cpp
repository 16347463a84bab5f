/*
 * Drives the transfer engine end to end against a simulated radio through test::LinkBench. The
 * bench combines the engine, a port, reply and write-start timers, a prompter with queued answers,
 * and a log of what the radio heard. Read, write and radio-information transfers are checked for
 * the document they leave, the prompts shown, the order of commands in the log and whether the
 * port is closed afterwards. Injected radio faults, a password, identity mismatches, factory test
 * data and cancels at each engine state show how each kind of failure ends. The prompter uses its
 * answers in order, so the leading Ok in most lists answers the opening confirmation.
 */
#include "codeplug/defaults.h"
#include "files/data_file.h"
#include "link/packets.h"
#include "support/link_bench.h"
#include "support/plug_files.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvik {
namespace {

using radiosim::CommandKind;
using radiosim::Faults;
using radiosim::RadioIdentity;
using test::LinkBench;

const char* kRetry = "Check Connection. Retry or Cancel?";

// A radio-ready plug with a few fields changed, so those values can be checked after they pass
// through the radio.
CodePlug radioDocument() {
    auto p = test::RadioReadyPlug();
    p.Channels[1].TxFrequency.set("44100000");
    p.Channels[1].ScanAdd = 1;
    p.Options.SquelchLevel = 6;
    p.MessageLine2.set("WORLD");
    return p;
}

// Returns the kinds of the first n logged commands, or fewer if the log is shorter.
std::vector<CommandKind> kindsOf(const radiosim::RadioLog& log, std::size_t n) {
    std::vector<CommandKind> kinds;
    for (std::size_t i = 0; i < n && i < log.commands.size(); ++i)
        kinds.push_back(log.commands[i].kind);
    return kinds;
}

TEST(ReadTransfer, BringsTheRadioIntoTheDocument) {
    LinkBench b;
    b.loadRadioWith(radioDocument(), {0, 1, 0});
    ASSERT_TRUE(b.read());

    const auto& w = b.ctx.doc.working;
    ASSERT_EQ(w.ChannelCount, 2);
    EXPECT_EQ(w.Channels[0].RxFrequency.value(), "43512500");
    EXPECT_EQ(w.Channels[1].TxFrequency.value(), "44100000");
    EXPECT_EQ(w.Options.SquelchLevel, 6);
    EXPECT_EQ(w.MessageLine2.value(), "WORLD");
    EXPECT_EQ(b.ctx.doc.workingCompanion.FunctionAllowed, 1);
    // A read lands in a new untitled document named new.dat and does not count as unchanged.
    EXPECT_TRUE(b.ctx.doc.DocumentUntitled);
    EXPECT_EQ(b.ctx.doc.DocumentPath, "new.dat");
    EXPECT_FALSE(IsUnchanged(b.ctx.doc)) << "a read is not a save";
    EXPECT_EQ(b.app.prompter.shown,
              (std::vector<std::string>{"Read data from radio.\r\nDo you wish continue?",
                                        "Read Data Completed."}));
    EXPECT_EQ(b.progressOpened, std::vector<int>{1});
    EXPECT_EQ(b.progressClosed, 1);
    EXPECT_EQ(b.documentReplaced, 1);
    EXPECT_EQ(b.engine.status().kind, 0);
    EXPECT_FALSE(b.port.isOpen());

    // The conversation, as the radio heard it.
    const auto& log = b.radio.log();
    // The block at 480 is read before the main pass, which starts at address 0.
    EXPECT_EQ(kindsOf(log, 6), (std::vector{CommandKind::Handshake, CommandKind::Identify,
                                            CommandKind::Acknowledge, CommandKind::ReadBlock,
                                            CommandKind::Acknowledge, CommandKind::ReadBlock}));
    EXPECT_EQ(log.commands[3].address, 480);
    EXPECT_EQ(log.commands[5].address, 0);
    // One block for 480, then 58 blocks of 16 bytes covering 0..927.
    EXPECT_EQ(log.blocksRead(), 1u + 58u);
    EXPECT_EQ(log.commands.back().kind, CommandKind::Leave);
    // Each reply is awaited for 1500 ms.
    EXPECT_EQ(b.replyTimer.startedWith, 1500);

    // Progress climbs, never repeats, and rounds halves to even.
    ASSERT_FALSE(b.progress.empty());
    EXPECT_TRUE(std::is_sorted(b.progress.begin(), b.progress.end()));
    EXPECT_EQ(std::adjacent_find(b.progress.begin(), b.progress.end()), b.progress.end());
    EXPECT_EQ(b.progress.back(), 98);
}

TEST(ReadTransfer, CancelledConfirmationTouchesNothing) {
    LinkBench b;
    const auto before = b.ctx.doc.working;
    b.app.prompter.answers = {Answer::Cancel};
    EXPECT_FALSE(b.read());
    EXPECT_EQ(b.ctx.doc.working, before);
    EXPECT_TRUE(b.radio.log().commands.empty());
    EXPECT_EQ(b.engine.status().kind, 0);
}

TEST(WriteTransfer, LeavesTheRadioHoldingTheEncodedImage) {
    LinkBench b;
    // Byte 331 must keep the radio's value through the write, and byte 440 lies in 432..511, which
    // the write does not touch.
    b.radio.memory()[331] = 0; // the radio's own reset permission
    b.radio.memory()[440] = 'Z';
    const auto before = b.radio.memory();
    b.ctx.doc.working = radioDocument();
    ASSERT_TRUE(b.write());
    EXPECT_EQ(b.app.prompter.shown,
              (std::vector<std::string>{"Write data to radio.\r\nDo you wish continue?",
                                        "Write Data Completed."}));

    const auto& m = b.radio.memory();
    const auto& image = b.ctx.link.image;
    // The first address in [from, to) where two memories differ, or -1.
    const auto firstDifference = [](const auto& x, const auto& y, int from, int to) {
        for (int a = from; a < to; ++a)
            if (x[a] != y[a] && a != 331)
                return a;
        return -1;
    };
    // Both written ranges, 0..431 and 512..927, must match the encoded image.
    EXPECT_EQ(firstDifference(m, image, 0, 432), -1);
    EXPECT_EQ(firstDifference(m, image, 512, 928), -1);
    EXPECT_EQ(firstDifference(m, before, 432, 512), -1) << "blocks 432..511 are never written";
    EXPECT_EQ(m[331], 0);
    EXPECT_EQ(m[328], 1);
    EXPECT_EQ(m[416], 'P') << "the identity block goes back to the radio";
    EXPECT_EQ(std::string(m.begin() + 417, m.begin() + 422), "RM40A");
    EXPECT_EQ(std::string(m.begin() + 424, m.begin() + 428), "V300");

    std::vector<std::pair<CommandKind, int>> marks;
    for (const auto& c : b.radio.log().commands)
        if (c.kind == CommandKind::PhaseMark || c.kind == CommandKind::Leave)
            marks.emplace_back(c.kind, c.value);
    // The write is framed by two phase marks, 1 and 2, and then the final leave.
    EXPECT_EQ(marks, (std::vector<std::pair<CommandKind, int>>{{CommandKind::PhaseMark, 1},
                                                               {CommandKind::PhaseMark, 2},
                                                               {CommandKind::Leave, 0}}));
    // 0..431 is 27 blocks of 16 bytes and 512..927 is 26 blocks, so 53 blocks are written in all.
    EXPECT_EQ(b.radio.log().blocksWritten(), 27u + 26u);
}

TEST(WriteTransfer, ReadWriteReadRoundTripsADocument) {
    LinkBench b;
    b.ctx.doc.working = radioDocument();
    ASSERT_TRUE(b.write());
    // What the radio does not keep stays as the working copy held it.
    b.ctx.doc.working.ChannelCount = 0;
    b.ctx.doc.working.MessageLine1.set("");
    b.ctx.doc.working.Options.SquelchLevel = 1;
    ASSERT_TRUE(b.read());
    b.ctx.doc.saved = radioDocument();
    b.ctx.doc.savedCompanion = {1, 0, 0}; // a write always allows the alert
    // With saved set to the written document, IsUnchanged holds only if the read restored every
    // field the radio carries.
    EXPECT_TRUE(IsUnchanged(b.ctx.doc));
}

TEST(WriteTransfer, DocumentWithoutChannelsOpensNoPort) {
    LinkBench b;
    // With no channels, the write is refused before the port opens, so the radio hears nothing.
    b.ctx.doc.working.ChannelCount = 0;
    EXPECT_FALSE(b.write());
    EXPECT_EQ(b.app.prompter.shown,
              std::vector<std::string>{
                  "Only when it at least has data of one channel,  can it be writed."});
    EXPECT_TRUE(b.radio.log().commands.empty());
}

TEST(Transfer, PortThatWillNotOpenSaysWhichAndWhy) {
    const std::pair<PortError::Kind, std::string> cases[] = {
        {PortError::Kind::NotFound, "ttyUSB7: no such device (is the cable plugged in?)."},
        {PortError::Kind::Busy, "ttyUSB7 is busy: another program is using it."},
        {PortError::Kind::Permission, "ttyUSB7: permission denied.\r\n"
                                      "To get access, add your user to the dialout group with\r\n"
                                      "    sudo usermod -aG dialout $USER\r\n"
                                      "then log out and log in again."},
        {PortError::Kind::Other, "ttyUSB7: the system's words"},
        {PortError::Kind::NotFound, "No port is chosen (Setting > Set COM)."},
    };
    for (const auto& [kind, reason] : cases) {
        LinkBench b;
        // An empty CommPort gives the no-port message even though refuseOpen reports NotFound. The
        // Other kind appends the system's own words.
        b.ctx.settings.CommPort = reason.starts_with("No port") ? "" : "ttyUSB7";
        b.port.refuseOpen = {kind, "the system's words"};
        EXPECT_FALSE(b.read());
        ASSERT_EQ(b.app.prompter.shown.size(), 1u);
        EXPECT_EQ(b.app.prompter.shown[0], "Cannot Open Communication Port.\r\n" + reason);
        EXPECT_EQ(b.app.prompter.kinds[0].first, Icon::Error);
        EXPECT_EQ(b.engine.status().kind, 0);
    }
}

// A radio that never answers: three handshakes 1.5 s apart, then the question.
TEST(Transfer, SilentRadioGetsThreeHandshakesThenTheRetryQuestion) {
    LinkBench b;
    // Ok answers the read confirmation, and Cancel answers the retry question.
    b.app.prompter.answers = {Answer::Ok, Answer::Cancel};
    b.engine.startRead();
    int handshakes = 0;
    std::vector<uint8_t> sent;
    // Discards whatever is queued, so the radio's replies never arrive.
    b.port.flush();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(b.replyTimer.startedWith, 1500);
        EXPECT_TRUE(b.replyTimer.isActive());
        b.port.flush(); // the radio's acknowledge never reaches us
        // The first handshake goes out at the start and each of the first two timeouts resends it,
        // giving three handshakes. The third timeout asks the retry question.
        b.replyTimer.fire();
    }
    for (const auto& c : b.radio.log().commands)
        handshakes += c.kind == CommandKind::Handshake;
    EXPECT_EQ(handshakes, 3);
    EXPECT_EQ(b.app.prompter.shown.back(), kRetry);
    EXPECT_EQ(b.finished, false);
}

TEST(Transfer, NoReplyToLeaveStillSucceeds) {
    // Handshake, identify, acknowledge, password block and its acknowledge, then a read
    // and an acknowledge for each of the 58 blocks: "leave" is command 122.
    LinkBench b({}, Faults{.noReplyTo = 122});
    b.loadRadioWith(radioDocument());
    ASSERT_TRUE(b.read());
    EXPECT_EQ(b.ctx.doc.working.ChannelCount, 2);
    EXPECT_EQ(b.app.prompter.shown.back(), "Read Data Completed.");
}

// Every misbehaviour ends in the retry question; cancelling it leaves the document as it was.
TEST(Transfer, FaultsEndInTheRetryQuestionAndTouchNothing) {
    const std::pair<const char*, Faults> cases[] = {
        {"no reply", Faults{.noReplyTo = 4}},
        {"garbled", Faults{.garbleReplyTo = 6}},
        {"short", Faults{.shortReplyTo = 6}},
        {"wrong address", Faults{.wrongAddressInDataReply = 3}},
        {"hang-up", Faults{.hangUpAfterBlocks = 10}},
        {"identity for program", Faults{.identityForProgram = true}},
    };
    for (const auto& [name, faults] : cases) {
        LinkBench b({}, faults);
        b.loadRadioWith(radioDocument());
        // Snapshots the whole document so that its working contents and path can be compared after
        // the question is cancelled.
        const auto before = b.ctx.doc;
        b.app.prompter.answers = {Answer::Ok, Answer::Cancel};
        EXPECT_FALSE(b.read()) << name;
        EXPECT_EQ(b.app.prompter.shown.back(), kRetry) << name;
        EXPECT_EQ(b.ctx.doc.working, before.working) << name;
        EXPECT_EQ(b.ctx.doc.DocumentPath, before.DocumentPath) << name;
        EXPECT_FALSE(b.port.isOpen()) << name;
        EXPECT_EQ(b.progressClosed, 1) << name;
    }
}

TEST(Transfer, RetryStartsAgainFromTheHandshakeAndFinishes) {
    // Command 20 goes unanswered. Retry at the question restarts from a second handshake, and the
    // read then completes.
    LinkBench b({}, Faults{.noReplyTo = 20});
    b.loadRadioWith(radioDocument());
    b.app.prompter.answers = {Answer::Ok, Answer::Retry};
    ASSERT_TRUE(b.read());
    EXPECT_EQ(b.radio.log().count(CommandKind::Handshake), 2u);
    EXPECT_EQ(b.ctx.doc.working.ChannelCount, 2);
    EXPECT_NE(std::find(b.progress.begin(), b.progress.end(), 0), b.progress.end())
        << "the progress bar goes back to 0";
}

TEST(WriteTransfer, AWriteThatStopsHalfWayIsAFailure) {
    // The radio hangs up after 20 blocks. Once the retry question is cancelled, a last message
    // reports the unfinished write, and the completion message never appears.
    LinkBench b({}, Faults{.hangUpAfterBlocks = 20});
    b.ctx.doc.working = radioDocument();
    b.app.prompter.answers = {Answer::Ok, Answer::Cancel};
    EXPECT_FALSE(b.write());
    ASSERT_GE(b.app.prompter.shown.size(), 2u);
    EXPECT_EQ(b.app.prompter.shown[b.app.prompter.shown.size() - 2], kRetry);
    EXPECT_TRUE(b.app.prompter.shown.back().starts_with("Writing to the radio did not finish."));
    for (const auto& s : b.app.prompter.shown)
        EXPECT_NE(s, "Write Data Completed.");
}

// A wrong password ends in "PassWord Failure!" with Try Again beside Cancel, which runs the read
// again from the handshake and asks again.
TEST(Password, WhenTheRadioHasOne) {
    struct Case {
        const char* name;
        const char* radioPassword; // nullptr: none set
        const char* enteredBefore;
        // Each entry fills one password window, and std::nullopt means that window was cancelled.
        std::vector<std::optional<std::string>> typed;
        std::vector<Answer> atFailure;
        bool succeeds;
        int handshakes;
    };
    const Case cases[] = {
        {"none set", nullptr, "", {}, {}, true, 1},
        {"entered beforehand", "12", "12", {}, {}, true, 1},
        {"typed in the window", "12", "", {"12"}, {}, true, 2},
        {"trailing blanks typed", "12", "", {"12  "}, {}, true, 2},
        {"wrong", "12", "", {"120"}, {Answer::Cancel}, false, 1},
        {"cancelled", "12", "", {std::nullopt}, {Answer::Cancel}, false, 1},
        {"wrong, then right", "12", "", {"120", "12"}, {Answer::Retry}, true, 3},
    };
    for (const auto& c : cases) {
        LinkBench b;
        b.loadRadioWith(radioDocument());
        if (c.radioPassword)
            b.radio.setPassword(c.radioPassword);
        b.ctx.link.EnteredPassword = c.enteredBefore;
        // Ok answers the read confirmation, and any atFailure answers follow for the PassWord
        // Failure! prompt.
        b.app.prompter.passwords = {c.typed.begin(), c.typed.end()};
        b.app.prompter.answers = {Answer::Ok};
        b.app.prompter.answers.insert(b.app.prompter.answers.end(), c.atFailure.begin(),
                                      c.atFailure.end());
        const auto before = b.ctx.doc.working;
        EXPECT_EQ(b.read(), c.succeeds) << c.name;
        const auto windows = std::count(b.app.prompter.shown.begin(), b.app.prompter.shown.end(),
                                        "<password window>");
        // One password window opens for each typed entry, so the number of windows shown equals
        // typed.size().
        EXPECT_EQ(windows, static_cast<long>(c.typed.size())) << c.name;
        EXPECT_EQ(static_cast<int>(b.radio.log().count(CommandKind::Handshake)), c.handshakes)
            << c.name;
        const auto failure = std::find(b.app.prompter.shown.begin(), b.app.prompter.shown.end(),
                                       "PassWord Failure!");
        EXPECT_EQ(failure != b.app.prompter.shown.end(), !c.atFailure.empty()) << c.name;
        if (failure != b.app.prompter.shown.end()) {
            EXPECT_EQ(b.app.prompter.kinds[failure - b.app.prompter.shown.begin()].second,
                      Buttons::TryAgainCancel)
                << c.name;
        }
        if (!c.succeeds) {
            EXPECT_EQ(b.ctx.doc.working, before) << c.name;
        }
    }
}

struct IdentityCase {
    const char* name;
    RadioIdentity identity;
    bool readPasses;
    bool writePasses;
    const char* message; // the one shown by the check, when there is one
};

TEST(ModelCheck, WhatTheRadioIdentityAllows) {
    // An empty identity matches the bench's radio, so in each case only the named field differs.
    // RM40B is accepted like the same model.
    const IdentityCase cases[] = {
        {"same radio", {}, true, true, nullptr},
        {"RM40B", {.model = "RM40B"}, true, true, nullptr},
        {"other model",
         {.model = "XR100"},
         false,
         false,
         "Model type is wrong.\r\nPC is Orvik\r\nRadio is XR100"},
        {"other band",
         {.band = 0},
         true,
         false,
         "Frequency band is different,Overwrite?\r\nThe radio is 136 - 174 MHz, the document "
         "400 - 480 MHz. Nothing was written."},
        {"killed", {.killed = true}, true, false, "Radio is killed,can't be written!"},
        {"stunned", {.stunned = true}, true, false, "Radio is fainted,can't be written!"},
    };
    for (const auto& c : cases) {
        // Each case runs once as a read and once as a write, each on a fresh bench.
        for (const bool writing : {false, true}) {
            LinkBench b(c.identity);
            b.loadRadioWith(radioDocument());
            b.ctx.doc.working = radioDocument();
            const auto memory = b.radio.memory();
            const bool ok = writing ? b.write() : b.read();
            const bool expected = writing ? c.writePasses : c.readPasses;
            EXPECT_EQ(ok, expected) << c.name << (writing ? " write" : " read");
            // A refusal must come from the check itself: its message is the last one shown, no
            // block is written and the radio's memory is unchanged.
            if (!expected) {
                ASSERT_NE(c.message, nullptr);
                EXPECT_EQ(b.app.prompter.shown.back(), c.message) << c.name;
                EXPECT_EQ(b.radio.log().blocksWritten(), 0u) << c.name;
                EXPECT_EQ(b.radio.memory(), memory) << c.name;
            }
        }
    }
}

TEST(ModelCheck, RadioOfAnotherReleaseOffersTheSwitch) {
    // A radio reporting V200 stops the read with an offer naming V2.00. No starts nothing, while
    // Yes starts one program through the launcher and leaves the port closed. The read returns
    // false either way.
    LinkBench b({.version = "V200"});
    b.loadRadioWith(radioDocument());
    b.app.prompter.answers = {Answer::Ok, Answer::No};
    EXPECT_FALSE(b.read());
    EXPECT_TRUE(b.app.prompter.shown.back().find("V2.00") != std::string::npos);
    EXPECT_TRUE(b.app.launcher.started.empty());

    LinkBench yes({.version = "V200"});
    yes.app.prompter.answers = {Answer::Ok, Answer::Yes};
    EXPECT_FALSE(yes.read());
    EXPECT_EQ(yes.app.launcher.started.size(), 1u);
    EXPECT_FALSE(yes.port.isOpen());
}

TEST(RadioInformation, ReadsTheInformationArea) {
    LinkBench b;
    auto& m = b.radio.memory();
    const std::string serial = "SN-0042";
    // The serial number at 448 gets a zero after it, so decoding stops after its seven characters.
    std::copy(serial.begin(), serial.end(), m.begin() + 448);
    m[448 + serial.size()] = 0;
    m[438] = 1;
    b.finished.reset();
    EXPECT_FALSE(b.ctx.doc.radioInfo.ReadFromRadio) << "a new document's are stand-ins";
    b.engine.startRadioInfo(true);
    b.run();
    ASSERT_EQ(b.finished, true);
    EXPECT_EQ(b.radioInfoShown, 1);
    EXPECT_EQ(b.ctx.doc.radioInfo.SerialNumber.value(), serial);
    EXPECT_EQ(b.ctx.doc.radioInfo.InfoBand, 1);
    EXPECT_TRUE(b.ctx.doc.radioInfo.ReadFromRadio);
    EXPECT_TRUE(b.app.prompter.shown.empty());
    std::vector<int> blocks;
    for (const auto& c : b.radio.log().commands)
        if (c.kind == CommandKind::ReadBlock)
            blocks.push_back(c.address);
    // Only the four information blocks from 432 to 480 are read, in that order.
    EXPECT_EQ(blocks, (std::vector<int>{432, 448, 464, 480}));
}

TEST(RadioInformation, SilenceAsksToRetryAndCancelEnds) {
    // With command 2 unanswered, the only prompt is the retry question, and Cancel ends the
    // transfer without success.
    LinkBench b({}, Faults{.noReplyTo = 2});
    b.app.prompter.answers = {Answer::Cancel};
    b.engine.startRadioInfo(false);
    b.run();
    EXPECT_EQ(b.finished, false);
    EXPECT_EQ(b.app.prompter.shown, std::vector<std::string>{kRetry});
    EXPECT_EQ(b.app.prompter.kinds[0].second, Buttons::RetryCancel);
}

TEST(FactoryTestData, ReadWithoutTestModeStillDecodesTheBlock) {
    LinkBench b;
    // Bytes 0..2 become t[0..2]. Bytes 3..4 form t[3] high byte first, but 0x85 has bit 7 set and
    // counts as 0, which leaves 0x44. Bytes 9..10 give 0x0102, byte 15 gives t[13], and t[14] is
    // 0.
    std::array<uint8_t, 16> block{1, 2, 3, 0x85, 0x44, 5, 6, 7, 8, 0x01, 0x02, 9, 10, 11, 12, 13};
    b.radio.setTestBlock(block);
    // A byte below 512 set before the read must be 0xFF afterwards, because that part of the image
    // is blanked.
    b.ctx.link.image[500] = 0x5A;
    ASSERT_TRUE(b.read());
    const auto& t = b.ctx.doc.factory.TestData;
    EXPECT_EQ(t[0], 1);
    EXPECT_EQ(t[3], 0x44) << "a high byte with bit 7 set counts as 0";
    EXPECT_EQ(t[8], 0x0102);
    EXPECT_EQ(t[13], 13);
    EXPECT_EQ(t[14], 0);
    EXPECT_EQ(b.ctx.link.image[500], 0xFF) << "bytes 0..511 are blanked before a read";
}

TEST(FactoryTestData, TestModeReadsTheBlockFirstAndWritesItBack) {
    LinkBench b;
    b.ctx.doc.factory.TestModeEnabled = true;
    b.loadRadioWith(radioDocument());
    ASSERT_TRUE(b.read());
    // In test mode the test block at 496 is read before the main pass, which starts at 0 two
    // commands later.
    EXPECT_EQ(b.radio.log().commands[5].address, 496);
    EXPECT_EQ(b.radio.log().commands[7].address, 0);

    // Values confirmed in the test-data dialog go out once the user says Yes; the write reads
    // the radio's own block first to see whether they differ.
    TakeTestData(b.ctx.doc.factory, {9, 8, 7, 1000, 6, 5, 4, 3, 513, 2, 1, 0, 11, 12, 0, 0});
    // Ok confirms the write, and Yes agrees to send the changed test data.
    b.app.prompter.answers = {Answer::Ok, Answer::Yes};
    const auto before = b.radio.log().commands.size();
    ASSERT_TRUE(b.write());
    const auto& log = b.radio.log().commands;
    const auto readsOwn = std::find_if(log.begin() + static_cast<std::ptrdiff_t>(before), log.end(),
                                       [](const auto& c) { return c.address == 496; });
    ASSERT_NE(readsOwn, log.end());
    EXPECT_EQ(readsOwn->kind, radiosim::CommandKind::ReadBlock);
    const auto& m = b.radio.memory();
    // The write reverses the decode above. 1000 = 3 × 256 + 232 goes out as 3, 232 at 499..500,
    // and 513 = 2 × 256 + 1 goes out as 2, 1 at 505..506. The last two of the sixteen values get
    // no byte.
    const std::vector<uint8_t> expected{9, 8, 7, 3, 232, 6, 5, 4, 3, 2, 1, 2, 1, 0, 11, 12};
    EXPECT_EQ(std::vector<uint8_t>(m.begin() + 496, m.begin() + 512), expected);
}

} // namespace
} // namespace orvik

namespace orvik {
namespace {

// A retried radio-information read starts again at its own first block, not at address 0.
TEST(RadioInformation, RetryStartsAgainAtTheInformationArea) {
    // Handshake, identify, acknowledge, then the read of block 432 goes unanswered.
    test::LinkBench b({}, radiosim::Faults{.noReplyTo = 4});
    // Retry at the question restarts the information read, which asks for 432 again before going
    // on.
    b.app.prompter.answers = {Answer::Retry};
    b.engine.startRadioInfo(true);
    b.run();
    ASSERT_EQ(b.finished, true);
    std::vector<int> blocks;
    for (const auto& c : b.radio.log().commands)
        if (c.kind == radiosim::CommandKind::ReadBlock)
            blocks.push_back(c.address);
    EXPECT_EQ(blocks, (std::vector<int>{432, 432, 448, 464, 480}));
    EXPECT_EQ(b.app.prompter.shown, std::vector<std::string>{"Check Connection. Retry or Cancel?"});
}

} // namespace
} // namespace orvik

namespace orvik {
namespace {

// Starts a read or a write, lets the radio answer one command at a time until `reached`
// holds, cancels there and runs the transfer to its end.
template <class Reached> void cancelWhen(test::LinkBench& b, bool write, Reached reached) {
    // Clears finished so that only this transfer's result is seen.
    b.finished.reset();
    write ? b.engine.startWrite() : b.engine.startRead();
    // Firing the write-start timer lets a write begin sending. It is fired for reads as well.
    b.writeStartTimer.fire();
    // Delivers one pending reply at a time and checks reached() after each. The loop also stops
    // when nothing is pending or after 10000 deliveries.
    for (int guard = 0; guard < 10000 && !reached() && b.port.pending() > 0; ++guard)
        b.port.deliver();
    ASSERT_TRUE(reached());
    // Cancels at exactly that point, then runs the engine until the transfer ends.
    b.engine.cancel();
    b.run();
}

struct CancelCase {
    const char* name;
    // Compared against engine.status().state.
    int state;       // the engine's state when the user cancels
    // When not -1, at least this many blocks must also have moved before the cancel.
    int blocks = -1; // or: once this many blocks have moved
};

// Whatever the read was doing, a cancel ends the conversation with "leave" and keeps
// nothing the radio sent.
TEST(CancelTransfer, ACancelledReadLeavesProgramModeAndChangesNothing) {
    const CancelCase cases[] = {
        {"handshake", 1},      {"identity", 2},    {"after identity", 31}, {"password", 32},
        {"after password", 3}, {"first block", 4}, {"mid-way", 4, 20},     {"leaving", 69},
    };
    for (const auto& c : cases) {
        test::LinkBench b;
        b.loadRadioWith(radioDocument());
        b.ctx.doc.working.MessageLine1.set("MINE");
        const auto before = b.ctx.doc;
        // The mid-way case waits for state 4 with at least 20 blocks read.
        cancelWhen(b, false, [&] {
            return b.engine.status().state == c.state &&
                   (c.blocks < 0 ||
                    b.radio.log().blocksRead() >= static_cast<std::size_t>(c.blocks));
        });
        EXPECT_EQ(b.finished, false) << c.name;
        EXPECT_EQ(b.engine.lastEnd(), TransferEnd::Cancelled) << c.name;
        EXPECT_EQ(b.ctx.doc.working, before.working) << c.name;
        EXPECT_EQ(b.ctx.doc.DocumentPath, before.DocumentPath) << c.name;
        EXPECT_EQ(b.documentReplaced, 0) << c.name;
        EXPECT_EQ(b.radio.log().commands.back().kind, CommandKind::Leave) << c.name;
        EXPECT_FALSE(b.radio.programming()) << c.name;
        EXPECT_FALSE(b.port.isOpen()) << c.name;
        EXPECT_EQ(b.progressClosed, 1) << c.name;
        // The opening confirmation is still the last prompt, so no failure message or retry
        // question follows a cancel.
        EXPECT_EQ(b.app.prompter.shown.back(), "Read data from radio.\r\nDo you wish continue?")
            << c.name << ": a cancel is no failure to report";
    }
}

// A write stops after the block in flight and still says "leave"; once a block has gone
// out, the user is told that the radio holds part of each.
TEST(CancelTransfer, ACancelledWriteStopsAfterTheBlockInFlightAndLeaves) {
    const CancelCase cases[] = {
        {"handshake", 1},        {"identity", 2},    {"password", 32},   {"reset block", 36},
        {"after the checks", 3}, {"first block", 4}, {"mid-way", 4, 20},
    };
    for (const auto& c : cases) {
        test::LinkBench b;
        b.ctx.doc.working = radioDocument();
        std::size_t inFlight = 0;
        cancelWhen(b, true, [&] {
            // Updated on every check, so it ends up as the number of blocks written when the
            // cancel arrives.
            inFlight = b.radio.log().blocksWritten();
            return b.engine.status().state == c.state &&
                   (c.blocks < 0 || inFlight >= static_cast<std::size_t>(c.blocks));
        });
        const auto& log = b.radio.log();
        EXPECT_EQ(b.finished, false) << c.name;
        EXPECT_EQ(b.engine.lastEnd(), TransferEnd::Cancelled) << c.name;
        EXPECT_EQ(log.blocksWritten(), inFlight) << c.name << ": no block after the one in flight";
        EXPECT_EQ(log.commands.back().kind, CommandKind::Leave) << c.name;
        EXPECT_FALSE(b.radio.programming()) << c.name;
        // A write is marked incomplete exactly when at least one block went out before the cancel.
        EXPECT_EQ(b.engine.lastWriteIncomplete(), inFlight > 0) << c.name;
        const std::string last = b.app.prompter.shown.back();
        EXPECT_EQ(last.starts_with("Writing was cancelled after the block in flight."),
                  inFlight > 0)
            << c.name << ": " << last;
    }
}

TEST(CancelTransfer, AWriteWhoseLastBlockWentOutIsComplete) {
    test::LinkBench b;
    b.ctx.doc.working = radioDocument();
    // State 69, named leaving in the read cases, comes after the last block, so a cancel there
    // still counts the write as completed.
    cancelWhen(b, true, [&] { return b.engine.status().state == 69; });
    EXPECT_EQ(b.finished, true);
    EXPECT_EQ(b.engine.lastEnd(), TransferEnd::Completed);
    EXPECT_EQ(b.app.prompter.shown.back(), "Write Data Completed.");
}

TEST(CancelTransfer, BeforeTheWriteStartsNothingIsSentAndIdleIgnoresIt) {
    test::LinkBench b;
    // A cancel while idle does nothing, and finished is never set.
    b.engine.cancel();
    EXPECT_FALSE(b.finished.has_value());
    b.ctx.doc.working = radioDocument();
    b.engine.startWrite();
    // Cancelling before the write-start timer fires ends the write at once, with no command sent
    // and no prompt shown.
    b.engine.cancel();
    EXPECT_FALSE(b.engine.busy());
    EXPECT_EQ(b.finished, false);
    EXPECT_EQ(b.engine.lastEnd(), TransferEnd::Cancelled);
    EXPECT_TRUE(b.radio.log().commands.empty());
    EXPECT_TRUE(b.app.prompter.shown.empty());
}

// A radio that went quiet answers nothing, not even "leave": the cancel still ends the
// transfer, without the retry question.
TEST(CancelTransfer, ASilentRadioStillEndsTheTransfer) {
    // The radio goes silent after 10 blocks, so not even the leave gets a reply, and the cancel
    // must still end the transfer.
    test::LinkBench b({}, Faults{.hangUpAfterBlocks = 10});
    b.ctx.doc.working = radioDocument();
    b.finished.reset();
    b.engine.startWrite();
    b.writeStartTimer.fire();
    b.pump();
    b.engine.cancel();
    b.run();
    EXPECT_EQ(b.finished, false);
    EXPECT_EQ(b.engine.lastEnd(), TransferEnd::Cancelled);
    EXPECT_FALSE(b.engine.busy());
    EXPECT_FALSE(b.port.isOpen());
    for (const auto& s : b.app.prompter.shown)
        EXPECT_NE(s, kRetry) << "a cancelled transfer does not ask to retry";
}

} // namespace
} // namespace orvik
