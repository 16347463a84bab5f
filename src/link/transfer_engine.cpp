/*
 * Runs one serial conversation with a radio at a time as event-driven state machines for read,
 * write, radio information and probe. A start method resets the shared status and opens the port,
 * and `beginHandshake` sends the first packet. Each `send` arms the reply timer and the port
 * threshold. Each reply then enters through `received`, and each silence through `timedOut`.
 * `recognise` classifies the reply and `advance` hands it to the machine for `status_.kind`, which
 * sends the next packet and moves `status_.state`. Blocks are walked through the image map's
 * ranges, stored into or cut from the link image, and `end` closes the port, applies or reports
 * the result and calls the finished hook.
 */
#include "link/transfer_engine.h"

#include "codeplug/factory_test_data.h"
#include "codeplug/number_text.h"
#include "link/image_transfer.h"
#include "link/link_scope.h"
#include "link/model_check.h"
#include "link/packets.h"
#include "link/password.h"
#include "link/radio_image_map.h"
#include "link/write_run_texts.h"
#include "text/fill_in.h"
#include "text/message_texts.h"

#include <algorithm>
#include <utility>

namespace orvik {

namespace pk = packets;
namespace imap = image_map;

namespace {

// The pause before a confirmed write begins; a write without confirmation starts its timer at 0.
constexpr int kWriteStartDelayMs = 100;
// The state after the leave packet has gone out; it differs from every other state the machines
// use, so an ack or a time-out there ends the transfer.
constexpr int kLeavingState = 69;

// One image block is exactly one packet block, in both directions.
static_assert(imap::kBlockSize == pk::kBlockLength);
// The identity echo is copied out of an identity reply, so it must fit inside one.
static_assert(imap::kIdentityEcho.size() <= pk::kIdentityLength);

constexpr int At(std::size_t address) {
    return static_cast<int>(address);
}

// The single blocks the conversation asks for beside the walk, where the image map has them.
constexpr int kPasswordBlock = At(imap::kPasswordBlock);
constexpr int kResetBlock = At(imap::kResetBlock);
constexpr int kTestDataBlock = At(imap::kTestDataBlock.first);

// The blocks a transfer of this kind walks through.
std::span<const imap::ImageRange> rangesOf(int kind) {
    // A probe falls to the read ranges, which `preparePort` still uses for its `endAddress`.
    switch (kind) {
    case kInfoTransfer:
        return imap::kInfoReadRanges;
    case kWriteTransfer:
        return imap::kWriteRanges;
    default:
        return imap::kReadRanges;
    }
}

// Step `n` of the walk through `ranges`: a block, the end of a range (which a write marks),
// or the walk is over.
struct WalkStep {
    // For Block, `address` is the block to send or ask for. For RangeEnd, it is the end of the
    // range just finished, and `rangesDone` includes that range. For Over, it is the end of the
    // last range.
    enum class What { Block, RangeEnd, Over } what;
    std::size_t address = 0;
    int rangesDone = 0;
};

// Example with a 2-block range then a 3-block range and `rangeEnds` true: n 0–1 are blocks of
// range one, n 2 is RangeEnd with done 1, n 3–5 are blocks of range two, n 6 is RangeEnd with done
// 2, and n 7 is Over. With `rangeEnds` false, n 5 is already Over.
WalkStep StepOfWalk(std::span<const imap::ImageRange> ranges, std::size_t n, bool rangeEnds) {
    int done = 0;
    for (const auto& range : ranges) {
        const std::size_t blocks = range.size() / imap::kBlockSize;
        if (n < blocks)
            return {WalkStep::What::Block, range.first + n * imap::kBlockSize, done};
        n -= blocks;
        ++done;
        if (rangeEnds) {
            if (n == 0)
                return {WalkStep::What::RangeEnd, range.end, done};
            --n;
        }
    }
    return {WalkStep::What::Over, ranges.back().end, done};
}

// Empty hooks are skipped, so any member of TransferHooks may be left unset.
template <class F> void call(const F& hook, auto&&... args) {
    if (hook)
        hook(std::forward<decltype(args)>(args)...);
}

} // namespace

// Takes over the port's threshold listener, keeping the previous one, and routes both timers into
// the engine; the lambdas capture `this`.
TransferEngine::TransferEngine(const LinkScope& ctx, SerialPort& port, ReplyTimer& replyTimer,
                               ReplyTimer& writeStartTimer, TransferHooks hooks)
    : ctx_(ctx), port_(port), replyTimer_(replyTimer), writeStartTimer_(writeStartTimer),
      hooks_(std::move(hooks)), previousListener_(std::move(port_.onThresholdReached)) {
    port_.onThresholdReached = [this] { received(); };
    replyTimer_.onExpired = [this] { timedOut(); };
    writeStartTimer_.onExpired = [this] { writeStartTimerExpired(); };
}

// Hands the listener back and clears the timer hooks, so neither timer calls into a destroyed
// engine.
TransferEngine::~TransferEngine() {
    port_.onThresholdReached = std::move(previousListener_);
    replyTimer_.onExpired = nullptr;
    writeStartTimer_.onExpired = nullptr;
}

bool TransferEngine::busy() const {
    // A pending write-start timer counts as busy, so no second transfer can start during the
    // delay.
    return status_.kind != kNoTransfer || writeStartTimer_.isActive();
}

// --- Starting -----------------------------------------------------------------------------

void TransferEngine::startRead() {
    if (busy())
        return;
    imageOnly_ = false;
    announce_ = true;
    status_.kind = kReadTransfer;
    status_.state = 0;
    // The port is opened here to test it, then closed while the confirmation is up;
    // `beginHandshake` opens it again.
    if (!preparePort())
        return abandon();
    port_.close();
    if (ctx_.say(ctx_.msg.ReadConfirm, Icon::Question, Buttons::OkCancel) != Answer::Ok)
        return abandon(TransferEnd::Cancelled);
    ResetTransferArea(ctx_.link.image);
    call(hooks_.openProgress, kReadTransfer);
    beginHandshake();
}

void TransferEngine::startImageRead() {
    if (busy())
        return;
    imageOnly_ = true;
    announce_ = false;
    status_.kind = kReadTransfer;
    status_.state = 0;
    if (!preparePort())
        return abandon();
    ResetTransferArea(ctx_.link.image);
    call(hooks_.openProgress, kReadTransfer);
    beginHandshake();
}

void TransferEngine::startWrite(bool announce, bool confirm) {
    if (busy())
        return;
    imageOnly_ = false;
    announce_ = announce;
    confirm_ = confirm;
    // The test-block question is asked at most once per write started here, restarts included.
    replaceAnswered_.reset();
    call(hooks_.validateEditors);
    // Nothing is being typed during a write the user agreed to beforehand.
    writeStartTimer_.start(confirm ? kWriteStartDelayMs : 0);
}

void TransferEngine::writeStartTimerExpired() {
    if (status_.kind != kNoTransfer)
        return;
    // A write with no channels fails before the port is touched.
    if (ctx_.doc.working.ChannelCount <= 0) {
        ctx_.say(ctx_.msg.OneChannelNeeded, Icon::Warning, Buttons::Ok);
        lastEnd_ = TransferEnd::Failed;
        return call(hooks_.finished, false);
    }
    status_.kind = kWriteTransfer;
    status_.state = 0;
    if (!preparePort())
        return abandon();
    if (confirm_ &&
        ctx_.say(ctx_.msg.WriteConfirm, Icon::Question, Buttons::OkCancel) != Answer::Ok) {
        port_.close();
        return abandon(TransferEnd::Cancelled);
    }
    ResetTransferArea(ctx_.link.image);
    // The working document is encoded over the cleared image, which the write walk then sends.
    EncodeWorkingIntoImage(ctx_);
    call(hooks_.openProgress, kWriteTransfer);
    beginHandshake();
}

void TransferEngine::startRadioInfo(bool clearImage) {
    if (busy())
        return;
    if (clearImage)
        ResetTransferArea(ctx_.link.image);
    status_.kind = kInfoTransfer;
    status_.state = 0;
    if (!preparePort())
        return abandon();
    beginHandshake();
}

void TransferEngine::startProbe(bool identify) {
    if (busy())
        return;
    probeIdentifies_ = identify;
    status_.kind = kProbeTransfer;
    status_.state = 0;
    if (!preparePort())
        return abandon();
    beginHandshake();
}

// Does not close the port; every caller reaches it with the port closed or never opened.
void TransferEngine::abandon(TransferEnd why) {
    lastEnd_ = why;
    goIdle();
    call(hooks_.finished, false);
}

void TransferEngine::cancel() {
    // During the write-start delay there is no conversation yet, so the write ends at once.
    if (writeStartTimer_.isActive() && status_.kind == kNoTransfer) {
        writeStartTimer_.stop();
        lastEnd_ = TransferEnd::Cancelled;
        return call(hooks_.finished, false);
    }
    if (status_.kind == kNoTransfer || cancelling_)
        return;
    // Only a flag: the cancel acts at the next reply or time-out, never mid-packet, and a repeated
    // cancel is ignored.
    cancelling_ = true;
    call(hooks_.note, "cancel asked for at state " + std::to_string(status_.state));
}

// The reply to what was in flight has come (or never will): the radio is told to leave
// program mode, whatever the machine was about to do next.
void TransferEngine::leaveCancelled() {
    // `stoppedEarly_` makes `end` report Cancelled even for a write.
    stoppedEarly_ = true;
    send(pk::Leave(), 1);
    status_.state = kLeavingState;
}

void TransferEngine::goIdle() {
    status_.kind = kNoTransfer;
    status_.state = 0;
}

bool TransferEngine::preparePort() {
    // Resets what a transfer reports afterwards, so the `last…` accessors describe only the
    // transfer about to run.
    startWalk();
    status_.endAddress = At(rangesOf(status_.kind).back().end);
    status_.armed = false;
    radioChanged_ = false;
    readTestData_.reset();
    testBlock_ = TestBlockResult::NotInTestMode;
    lastIdentity_.reset();
    portFailed_ = false;
    if (port_.isOpen())
        port_.close();
    return openPort();
}

// A port that will not open always stops the transfer, naming the port, the reason and,
// where the user can mend it, how.
bool TransferEngine::openPort() {
    if (port_.open(ctx_.settings.CommPort))
        return true;
    portFailed_ = true;
    const auto& msg = ctx_.msg;
    const PortError error = port_.lastError();
    // An empty port setting is reported as not chosen whatever the error; otherwise the error kind
    // picks the reason.
    const TextTable& reason = ctx_.settings.CommPort.empty()              ? msg.PortNotChosen
                              : error.kind == PortError::Kind::NotFound   ? msg.PortNotFound
                              : error.kind == PortError::Kind::Busy       ? msg.PortBusy
                              : error.kind == PortError::Kind::Permission ? msg.PortDenied
                                                                          : msg.PortOtherError;
    std::string text = ctx_.tr(msg.CannotOpenPort) + "\r\n" +
                       FillIn(ctx_.tr(reason), {ctx_.settings.CommPort, error.text});
    if (error.kind == PortError::Kind::Permission)
        text += "\r\n" + ctx_.tr(msg.PortPermissionHint);
    ctx_.services.prompter.message(text, Icon::Error, Buttons::Ok);
    return false;
}

void TransferEngine::beginHandshake() {
    // Each handshake, including a restart after Retry or a password retry, starts with fresh
    // tries, zero progress and the walk at its beginning.
    handshakeTries_ = 0;
    status_.percent = 0;
    startWalk();
    // After `startRead`'s confirmation the port is closed, so it is reopened here; if that fails,
    // the transfer ends as failed.
    if (!port_.isOpen() && !openPort())
        return end(false);
    status_.state = 1;
    status_.armed = true;
    send(pk::Handshake(), 1);
}

// Back to the block before the first of the walk.
void TransferEngine::startWalk() {
    walkStep_ = 0;
    // `blockAddress` sits one block before the first until a walk step sets it.
    status_.blockAddress = At(rangesOf(status_.kind).front().first) - pk::kBlockLength;
}

void TransferEngine::restart() {
    call(hooks_.setProgress, 0);
    beginHandshake();
}

// --- The wire -----------------------------------------------------------------------------

void TransferEngine::send(const std::vector<uint8_t>& bytes, int expectedLength) {
    // Each packet restarts the reply timer, so every step gets its own `kReplyTimeoutMs`.
    replyTimer_.start(pk::kReplyTimeoutMs);
    // The port calls `received` once this many bytes are in: 1 for an ack, `kIdentityLength` for
    // an identity, or `kBlockLength` + 4 for a block read (four header bytes, then the data).
    port_.setThreshold(expectedLength);
    expectedLength_ = expectedLength;
    port_.flush();
    call(hooks_.trace, true, std::span<const uint8_t>(bytes));
    port_.write(bytes);
}

void TransferEngine::sendAck() {
    send(pk::Acknowledge(), 1);
}

void TransferEngine::received() {
    const auto bytes = port_.readAll();
    if (bytes.empty())
        return;
    call(hooks_.trace, false, std::span<const uint8_t>(bytes));
    if (!status_.armed || status_.kind == kNoTransfer)
        return;
    // With a cancel pending, the reply is dropped and the leave goes out instead; at the leaving
    // state the ack passes through to `end`.
    if (cancelling_ && status_.state != kLeavingState)
        return leaveCancelled();
    // The frame is what was asked for; anything after it is noise and goes.
    const auto length = std::min<std::size_t>(bytes.size(), expectedLength_);
    recognise(std::span<const uint8_t>(bytes.data(), length));
}

void TransferEngine::recognise(std::span<const uint8_t> frame) {
    auto& link = ctx_.link;
    const int kind = status_.kind;
    const bool readOrWrite = kind == kReadTransfer || kind == kWriteTransfer;
    // A frame takes the first test below that fits; one that fits none is dropped, and the reply
    // timer keeps running.
    if (pk::IsAcknowledge(frame))
        return advance(Frame::Ack);
    if (pk::IsIdentity(frame)) {
        lastIdentity_ = pk::ParseIdentity(frame);
        // A probe or info read keeps only `lastIdentity`. A read or write also copies the radio's
        // fields into the link and writes the echo bytes into the image, except the band byte.
        if (readOrWrite) {
            const auto& id = *lastIdentity_;
            link.RadioModel = id.model;
            link.RadioBand = id.band;
            link.RadioVersion = id.version;
            link.RadioKilled = id.killed;
            link.RadioStunned = id.stunned;
            // A write sends the radio's own identity block back to it.
            const auto echo = imap::kIdentityEcho;
            for (std::size_t address = echo.first; address < echo.end; ++address)
                if (address != imap::kIdentityBand)
                    link.image[address] = frame[address - echo.first];
        }
        return advance(Frame::Identity);
    }
    // In a read or write, a test data reply counts only at state 4, where the test block was asked
    // for.
    if (IsTestDataReply(frame) && (!readOrWrite || status_.state == 4)) {
        readTestData_ = DecodeTestBlock(frame);
        radioTestBlock_.emplace();
        // Skips the four header bytes; `settleTestBlock` decides from this raw copy.
        std::copy_n(frame.begin() + 4, radioTestBlock_->size(), radioTestBlock_->begin());
        return advance(Frame::TestData);
    }
    // Taken only at state 32, where the opening asked for it; `passwordReply` decides whether the
    // opening goes on.
    if (readOrWrite && status_.state == 32 && pk::IsDataBlock(frame, kPasswordBlock, 20))
        return passwordReply(frame);
    if (kind == kWriteTransfer && status_.state == 36 && pk::IsDataBlock(frame, kResetBlock, 20)) {
        // Only the reset-allowed byte is kept, found at its offset within the block after the four
        // header bytes.
        link.image[imap::kResetAllowed] = frame[4 + imap::kResetAllowed - imap::kResetBlock];
        return advance(Frame::Reset);
    }
    // A data block counts only if it answers the address last asked for and its length byte equals
    // `kBlockLength`.
    if (pk::IsDataBlock(frame, status_.blockAddress) && frame[3] == pk::kBlockLength) {
        storeBlock(frame);
        return advance(Frame::Data);
    }
}

void TransferEngine::storeBlock(std::span<const uint8_t> frame) {
    auto& image = ctx_.link.image;
    // Frame byte i goes to `blockAddress` + i − 4, so with `blockAddress` 0x100, byte 4 lands at
    // 0x100; bytes past the image end are dropped.
    for (std::size_t i = 4; i < frame.size(); ++i) {
        const auto address = static_cast<std::size_t>(status_.blockAddress) + i - 4;
        if (address < image.size())
            image[address] = frame[i];
    }
    if (status_.kind != kInfoTransfer)
        showProgress();
}

void TransferEngine::showProgress() {
    // With `blockAddress` 512 and `endAddress` 2048 this is 25. The display only moves when the
    // value rises by at least one.
    const auto percent =
        static_cast<int>(WholeToEven(status_.blockAddress * 100.0 / status_.endAddress));
    if (percent - status_.percent >= 1) {
        status_.percent = percent;
        call(hooks_.setProgress, percent);
    }
}

// --- The three state machines ---------------------------------------------------------------

void TransferEngine::advance(Frame frame) {
    switch (status_.kind) {
    case kReadTransfer:
        return advanceRead(frame);
    case kWriteTransfer:
        return advanceWrite(frame);
    case kInfoTransfer:
        return advanceInfo(frame);
    case kProbeTransfer:
        return advanceProbe(frame);
    default:
        return;
    }
}

// The opening a read and a write share: handshake, identity, then the password block.
// False once the state lies beyond it.
bool TransferEngine::advanceOpening(Frame frame, int& s, int afterPassword) {
    const bool ack = frame == Frame::Ack;
    // The shared opening: the handshake ack leads to 2, the identity to 31, the ack of that ack to
    // 32, then the password block; any other pairing is left to the caller's machine.
    if (s == 1 && ack) {
        send(pk::Identify(), pk::kIdentityLength);
        s = 2;
    } else if (s == 2 && frame == Frame::Identity) {
        sendAck();
        s = 31;
    } else if (s == 31 && ack) {
        send(pk::ReadBlock(kPasswordBlock), pk::kBlockLength + 4);
        s = 32;
    } else if (s == 32 && frame == Frame::Password) {
        sendAck();
        s = afterPassword;
    } else {
        return false;
    }
    return true;
}

void TransferEngine::advanceRead(Frame frame) {
    auto& s = status_.state;
    if (advanceOpening(frame, s, 3))
        return;
    const bool ack = frame == Frame::Ack;
    if (s == 3 && ack) {
        // The reply timer stays stopped through the model check; a failed check ends the read
        // before any block.
        replyTimer_.stop();
        if (!ModelCheckPasses(ctx_, false))
            return end(false);
        // In test mode the test block is read first, at state 4, and acked at 5 before the walk
        // starts.
        if (ctx_.doc.factory.TestModeEnabled) {
            send(pk::ReadBlock(kTestDataBlock), pk::kBlockLength + 4);
            s = 4;
        } else {
            readNextBlock();
        }
    } else if (s == 4 && (frame == Frame::Data || frame == Frame::TestData)) {
        sendAck();
        s = 5;
    } else if (s == 5 && ack) {
        readNextBlock();
    } else if (s == kLeavingState && ack) {
        end(true);
    }
}

void TransferEngine::advanceWrite(Frame frame) {
    auto& s = status_.state;
    if (advanceOpening(frame, s, 35))
        return;
    const bool ack = frame == Frame::Ack;
    // The write reads the reset block before its walk; `recognise` stores its reset-allowed byte
    // at state 36.
    if (s == 35 && ack) {
        send(pk::ReadBlock(kResetBlock), pk::kBlockLength + 4);
        s = 36;
    } else if (s == 36 && frame == Frame::Reset) {
        sendAck();
        s = 3;
    } else if (s == 3 && ack) {
        replyTimer_.stop();
        if (!ModelCheckPasses(ctx_, true))
            return end(false);
        // From here, state 4 is the write's working state: each ack at 4 sends the next walk step.
        s = 4;
        if (!ctx_.doc.factory.TestModeEnabled)
            return writeNextBlock();
        // The radio's own calibration first: what happens to it depends on what it holds.
        radioTestBlock_.reset();
        send(pk::ReadBlock(kTestDataBlock), pk::kBlockLength + 4);
    } else if (s == 4 && frame == Frame::TestData) {
        sendAck();
        s = 5;
    } else if (s == 5 && ack) {
        // Back to 4 first, so the ack of a test-block write, or of the first walk block, carries
        // the walk on.
        s = 4;
        settleTestBlock();
    } else if (s == 4 && ack) {
        writeNextBlock();
    } else if (s == kLeavingState && ack) {
        end(true);
    }
}

void TransferEngine::advanceInfo(Frame frame) {
    auto& s = status_.state;
    const bool ack = frame == Frame::Ack;
    if (s == 1 && ack) {
        send(pk::Identify(), pk::kIdentityLength);
        s = 2;
    } else if (s == 2 && frame == Frame::Identity) {
        sendAck();
        s = 3;
    } else if ((s == 3 || s == 5) && ack) {
        readNextBlock();
    } else if (s == 4 && frame == Frame::Data) {
        sendAck();
        s = 5;
    } else if (s == kLeavingState && ack) {
        end(true);
    } else if (s != 1 && s != 2 && s != 3 && s != 4 && s != 5) {
        end(false);
    }
}

// Sends the document's test block where it belongs to this radio and the user wants it
// there; otherwise the walk, which never touches block 496, leaves the radio's own.
void TransferEngine::settleTestBlock() {
    // AskFirst is turned into Replaced or KeptByChoice by the user's answer.
    testBlock_ = DecideTestBlock(ctx_.doc.factory, *radioTestBlock_, testBlockPolicy_);
    if (testBlock_ == TestBlockResult::AskFirst) {
        call(hooks_.note, TestBlockTraceNote(testBlock_));
        if (!replaceAnswered_) {
            replyTimer_.stop();
            // While the question is up, replies are dropped and no time-out fires.
            status_.armed = false;
            replaceAnswered_ = ctx_.say(ctx_.writeRun.ReplaceTestDataQuestion, Icon::Warning,
                                        Buttons::YesNoDefaultNo) == Answer::Yes;
            status_.armed = true;
        }
        testBlock_ = *replaceAnswered_ ? TestBlockResult::Replaced : TestBlockResult::KeptByChoice;
    }
    call(hooks_.note, TestBlockTraceNote(testBlock_));
    if (testBlock_ != TestBlockResult::Replaced)
        return writeNextBlock();
    radioChanged_ = true;
    // State 4 is kept, so the ack of this write starts the block walk.
    send(pk::WriteBlock(kTestDataBlock, PackTestBlock(ctx_.doc.factory.TestData)), 1);
}

void TransferEngine::advanceProbe(Frame frame) {
    auto& s = status_.state;
    const bool ack = frame == Frame::Ack;
    // Without `identify`, the handshake ack goes straight to the leave through the third branch.
    if (s == 1 && ack && probeIdentifies_) {
        send(pk::Identify(), pk::kIdentityLength);
        s = 2;
    } else if (s == 2 && frame == Frame::Identity) {
        sendAck();
        s = 3;
    } else if ((s == 1 || s == 3) && ack) {
        send(pk::Leave(), 1);
        s = kLeavingState;
    } else if (s == kLeavingState && ack) {
        end(true);
    }
}

// Every block of the read ranges in turn, then leave.
void TransferEngine::readNextBlock() {
    // `walkStep_` carries the walk across calls, one step per block.
    const auto step = StepOfWalk(rangesOf(status_.kind), walkStep_++, false);
    status_.blockAddress = At(step.address);
    if (step.what == WalkStep::What::Over) {
        send(pk::Leave(), 1);
        status_.state = kLeavingState;
    } else {
        send(pk::ReadBlock(status_.blockAddress, pk::kBlockLength), pk::kBlockLength + 4);
        status_.state = 4;
    }
}

// The blocks of each write range in turn, each range followed by its phase mark, then
// leave. What lies outside the ranges is never written.
void TransferEngine::writeNextBlock() {
    // With range ends on, the step after each range's last block is its phase mark, numbered by
    // the ranges done: 1 after the first range.
    const auto step = StepOfWalk(imap::kWriteRanges, walkStep_++, true);
    status_.blockAddress = At(step.address);
    // Set at each step, so an ended write that sent anything reports the radio as changed.
    radioChanged_ = true;
    if (step.what == WalkStep::What::RangeEnd)
        return send(pk::PhaseMark(step.rangesDone), 1);
    if (step.what == WalkStep::What::Over) {
        send(pk::Leave(), 1);
        status_.state = kLeavingState;
        return;
    }
    showProgress();
    // The block is `kBlockSize` bytes of the image at the step's address.
    const std::span<const uint8_t> block(ctx_.link.image.data() + step.address, imap::kBlockSize);
    send(pk::WriteBlock(status_.blockAddress, block), 1);
}

// --- Password -----------------------------------------------------------------------------

void TransferEngine::passwordReply(std::span<const uint8_t> frame) {
    auto& link = ctx_.link;
    if (PasswordMatches(frame, link.EnteredPassword))
        return advance(Frame::Password);
    replyTimer_.stop();
    status_.armed = false;
    if (const auto typed = ctx_.services.prompter.askPassword(link.EnteredPassword)) {
        // The typed text is cut at its first NUL and trailing spaces are dropped, so "abc  "
        // becomes "abc". A cancelled prompt keeps the earlier password.
        std::string pw = typed->substr(0, typed->find('\0'));
        while (!pw.empty() && pw.back() == ' ')
            pw.pop_back();
        link.EnteredPassword = pw;
    }
    // A match restarts the conversation rather than continuing it.
    if (PasswordMatches(frame, link.EnteredPassword))
        return restart();
    // Trying again runs the transfer from its start, so the radio asks for the password anew.
    if (ctx_.services.prompter.message("PassWord Failure!", Icon::None, Buttons::TryAgainCancel) ==
        Answer::Retry)
        return restart();
    end(false);
}

// --- Time-outs ----------------------------------------------------------------------------

void TransferEngine::timedOut() {
    const int kind = status_.kind;
    if (kind == kNoTransfer)
        return;
    const int s = status_.state;
    if (s == kLeavingState)
        return end(true); // the radio need not acknowledge "leave"
    if (kind == kProbeTransfer)
        return end(false); // nobody there, or nobody any more
    // A pending cancel sends the leave although nothing was answered.
    if (cancelling_)
        return leaveCancelled();
    // Only the handshake is resent without asking: tries 0 and 1 each resend, so three handshakes
    // go out before the user is asked.
    if (s == 1 && handshakeTries_ <= 1) {
        ++handshakeTries_;
        status_.armed = true;
        return send(pk::Handshake(), 1);
    }
    askRetry();
}

void TransferEngine::askRetry() {
    // The dialog runs disarmed and with no timer; Retry runs the handshake again with fresh tries.
    status_.armed = false;
    replyTimer_.stop();
    if (ctx_.say(ctx_.msg.CheckConnection, Icon::Question, Buttons::RetryCancel) == Answer::Retry)
        restart();
    else
        end(false);
}

// --- The end --------------------------------------------------------------------------------

void TransferEngine::end(bool success) {
    const int kind = status_.kind;
    // A write whose every block went out before the cancel took effect is complete; a
    // cancelled read keeps nothing it received.
    const bool asked = std::exchange(cancelling_, false);
    // For example, a read cancelled mid-walk: `leaveCancelled` sets `stoppedEarly_`, the leave's
    // ack calls `end(true)`, and the result is Cancelled.
    const bool cancelled = std::exchange(stoppedEarly_, false) || (asked && kind != kWriteTransfer);
    success = success && !cancelled;
    lastEnd_ = success     ? TransferEnd::Completed
               : cancelled ? TransferEnd::Cancelled
                           : TransferEnd::Failed;
    // Cleanup comes before the results, so the dialogs below and the finished hook see an idle
    // engine with the port closed.
    port_.close();
    handshakeTries_ = 0;
    status_.armed = false;
    replyTimer_.stop();
    call(hooks_.closeProgress);
    goIdle();

    if (success && kind == kReadTransfer && imageOnly_) {
        // The caller takes the image as it stands.
    } else if (success && kind == kReadTransfer) {
        // Range checks stay quiet while the image is decoded into the working document.
        ctx_.model.QuietRangeCheck = 1;
        call(hooks_.closeEditors);
        DecodeImageIntoWorking(ctx_);
        // Test data read at state 4 is taken; a read without it forgets the document's test data.
        if (readTestData_)
            TakeReadTestData(ctx_.doc.factory, *readTestData_);
        else
            ForgetTestData(ctx_.doc.factory);
        ctx_.doc.DocumentPath = "new.dat";
        ctx_.doc.DocumentUntitled = true;
        call(hooks_.documentReplaced);
        ctx_.model.QuietRangeCheck = 0;
        ctx_.say(ctx_.msg.ReadCompleted, Icon::Information, Buttons::Ok);
    } else if (success && kind == kInfoTransfer) {
        DecodeRadioInfoArea(ctx_);
        call(hooks_.showRadioInfo);
    } else if (success && kind == kWriteTransfer) {
        if (announce_) {
            std::string text = ctx_.tr(ctx_.msg.WriteCompleted);
            if (const auto line = TestBlockReportLine(ctx_, testBlock_); !line.empty())
                text += "\r\n" + line;
            ctx_.services.prompter.message(text, Icon::Information, Buttons::Ok);
        }
    } else if (kind == kWriteTransfer && radioChanged_) {
        ctx_.say(cancelled ? ctx_.msg.WriteCancelled : ctx_.msg.WriteIncomplete, Icon::Warning,
                 Buttons::Ok);
    }
    call(hooks_.finished, success);
}

} // namespace orvik
