#include "link/transfer_engine.h"

#include "codeplug/factory_test_data.h"
#include "codeplug/number_text.h"
#include "link/image_transfer.h"
#include "link/link_scope.h"
#include "link/model_check.h"
#include "link/packets.h"
#include "link/password.h"
#include "text/message_texts.h"

#include <algorithm>

namespace orvik {

namespace pk = packets;

namespace {

constexpr int kWriteStartDelayMs = 100;
constexpr int kPasswordBlock = 480;
constexpr int kResetBlock = 320;
constexpr int kLeavingState = 69;

struct Extent {
    int firstAddress;
    int endAddress;
};

Extent extentOf(int kind) {
    return kind == kInfoTransfer ? Extent{432, 496} : Extent{0, 928};
}

template <class F> void call(const F& hook, auto&&... args) {
    if (hook)
        hook(std::forward<decltype(args)>(args)...);
}

} // namespace

TransferEngine::TransferEngine(const LinkScope& ctx, SerialPort& port, ReplyTimer& replyTimer,
                               ReplyTimer& writeStartTimer, TransferHooks hooks)
    : ctx_(ctx), port_(port), replyTimer_(replyTimer), writeStartTimer_(writeStartTimer),
      hooks_(std::move(hooks)) {
    port_.onThresholdReached = [this] { received(); };
    replyTimer_.onExpired = [this] { timedOut(); };
    writeStartTimer_.onExpired = [this] { writeStartTimerExpired(); };
}

TransferEngine::~TransferEngine() {
    port_.onThresholdReached = nullptr;
    replyTimer_.onExpired = nullptr;
    writeStartTimer_.onExpired = nullptr;
}

bool TransferEngine::busy() const {
    return ctx_.link.TransferKind != kNoTransfer || writeStartTimer_.isActive();
}

int& TransferEngine::state() {
    return ctx_.link.TransferKind == kWriteTransfer ? ctx_.link.WriteState : ctx_.link.ReadState;
}

// --- Starting -----------------------------------------------------------------------------

void TransferEngine::startRead() {
    if (busy())
        return;
    imageOnly_ = false;
    announce_ = true;
    call(hooks_.closeEditors);
    auto& link = ctx_.link;
    link.TransferKind = kReadTransfer;
    link.ReadState = 0;
    if (!preparePort())
        return abandon();
    port_.close();
    if (ctx_.say(ctx_.msg.ReadConfirm, Icon::Question, Buttons::OkCancel) != Answer::Ok)
        return abandon();
    ResetTransferArea(link.image);
    call(hooks_.openProgress, kReadTransfer);
    beginHandshake();
}

void TransferEngine::startImageRead() {
    if (busy())
        return;
    imageOnly_ = true;
    announce_ = false;
    auto& link = ctx_.link;
    link.TransferKind = kReadTransfer;
    link.ReadState = 0;
    if (!preparePort())
        return abandon();
    ResetTransferArea(link.image);
    call(hooks_.openProgress, kReadTransfer);
    beginHandshake();
}

void TransferEngine::startWrite(bool announce) {
    if (busy())
        return;
    imageOnly_ = false;
    announce_ = announce;
    call(hooks_.validateEditors);
    writeStartTimer_.start(kWriteStartDelayMs);
}

void TransferEngine::writeStartTimerExpired() {
    if (ctx_.link.TransferKind != kNoTransfer)
        return;
    if (ctx_.doc.working.ChannelCount <= 0) {
        ctx_.say(ctx_.msg.OneChannelNeeded, Icon::Warning, Buttons::Ok);
        return call(hooks_.finished, false);
    }
    auto& link = ctx_.link;
    link.TransferKind = kWriteTransfer;
    link.WriteState = 0;
    if (!preparePort())
        return abandon();
    if (ctx_.say(ctx_.msg.WriteConfirm, Icon::Question, Buttons::OkCancel) != Answer::Ok) {
        port_.close();
        return abandon();
    }
    ResetTransferArea(link.image);
    EncodeWorkingIntoImage(ctx_);
    call(hooks_.openProgress, kWriteTransfer);
    beginHandshake();
}

void TransferEngine::startRadioInfo(bool clearImage) {
    if (busy())
        return;
    if (clearImage)
        ResetTransferArea(ctx_.link.image);
    ctx_.link.TransferKind = kInfoTransfer;
    ctx_.link.ReadState = 0;
    if (!preparePort())
        return abandon();
    beginHandshake();
}

void TransferEngine::abandon() {
    ctx_.link.TransferKind = kNoTransfer;
    ctx_.link.ReadState = ctx_.link.WriteState = 0;
    call(hooks_.finished, false);
}

bool TransferEngine::preparePort() {
    auto& link = ctx_.link;
    link.BlockLength = pk::kBlockLength;
    link.BlockAddress = extentOf(link.TransferKind).firstAddress - link.BlockLength;
    link.EndAddress = extentOf(link.TransferKind).endAddress;
    link.LinkArmed = false;
    radioChanged_ = false;
    readTestData_.reset();
    if (port_.isOpen())
        port_.close();
    return openPort();
}

// A port that will not open always stops the transfer, naming the port, the reason and,
// where the user can mend it, how.
bool TransferEngine::openPort() {
    if (port_.open(ctx_.settings.CommPort))
        return true;
    const auto& msg = ctx_.msg;
    const PortError error = port_.lastError();
    const TextTable& reason = ctx_.settings.CommPort.empty()              ? msg.PortNotChosen
                              : error.kind == PortError::Kind::NotFound   ? msg.PortNotFound
                              : error.kind == PortError::Kind::Busy       ? msg.PortBusy
                              : error.kind == PortError::Kind::Permission ? msg.PortDenied
                                                                          : msg.PortOtherError;
    std::string line = ctx_.tr(reason);
    const auto fill = [&line](const char* marker, const std::string& with) {
        if (const auto at = line.find(marker); at != std::string::npos)
            line.replace(at, 2, with);
    };
    fill("%2", error.text);
    fill("%1", ctx_.settings.CommPort);
    std::string text = ctx_.tr(msg.CannotOpenPort) + "\r\n" + line;
    if (error.kind == PortError::Kind::Permission)
        text += "\r\n" + ctx_.tr(msg.PortPermissionHint);
    ctx_.services.prompter.message(text, Icon::Error, Buttons::Ok);
    return false;
}

void TransferEngine::beginHandshake() {
    auto& link = ctx_.link;
    link.HandshakeTries = 0;
    link.LastPercent = 0;
    link.BlockAddress = extentOf(link.TransferKind).firstAddress - link.BlockLength;
    if (!port_.isOpen() && !openPort())
        return end(false);
    state() = 1;
    link.LinkArmed = true;
    send(pk::Handshake(), 1);
}

void TransferEngine::restart() {
    call(hooks_.setProgress, 0);
    beginHandshake();
}

// --- The wire -----------------------------------------------------------------------------

void TransferEngine::send(const std::vector<uint8_t>& bytes, int expectedLength) {
    replyTimer_.start(pk::kReplyTimeoutMs);
    port_.setThreshold(expectedLength);
    ctx_.link.ExpectedLength = expectedLength;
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
    if (!ctx_.link.LinkArmed || ctx_.link.TransferKind == kNoTransfer)
        return;
    // The frame is what was asked for; anything after it is noise and goes.
    const auto length = std::min<std::size_t>(bytes.size(), ctx_.link.ExpectedLength);
    recognise(std::span<const uint8_t>(bytes.data(), length));
}

void TransferEngine::recognise(std::span<const uint8_t> frame) {
    auto& link = ctx_.link;
    const int kind = link.TransferKind;
    const bool readOrWrite = kind == kReadTransfer || kind == kWriteTransfer;
    if (pk::IsAcknowledge(frame))
        return advance(Frame::Ack);
    if (pk::IsIdentity(frame)) {
        if (readOrWrite) {
            const auto id = pk::ParseIdentity(frame);
            link.RadioModel = id.model;
            link.RadioBand = id.band;
            link.RadioVersion = id.version;
            link.RadioKilled = id.killed;
            link.RadioStunned = id.stunned;
            // A write sends the radio's own identity block back to it.
            for (std::size_t k = 0; k < 12; ++k)
                if (k != 6)
                    link.image[416 + k] = frame[k];
        }
        return advance(Frame::Identity);
    }
    if (IsTestDataReply(frame) && (!readOrWrite || state() == 4)) {
        readTestData_ = DecodeTestBlock(frame);
        return advance(Frame::TestData);
    }
    if (readOrWrite && state() == 32 && pk::IsDataBlock(frame, kPasswordBlock, 20))
        return passwordReply(frame);
    if (kind == kWriteTransfer && link.WriteState == 36 &&
        pk::IsDataBlock(frame, kResetBlock, 20)) {
        link.image[331] = frame[4 + 11];
        return advance(Frame::Reset);
    }
    if (pk::IsDataBlock(frame, link.BlockAddress) && frame[3] == link.BlockLength) {
        storeBlock(frame);
        return advance(Frame::Data);
    }
}

void TransferEngine::storeBlock(std::span<const uint8_t> frame) {
    auto& link = ctx_.link;
    for (std::size_t i = 4; i < frame.size(); ++i) {
        const auto address = static_cast<std::size_t>(link.BlockAddress) + i - 4;
        if (address < link.image.size())
            link.image[address] = frame[i];
    }
    if (link.TransferKind != kInfoTransfer)
        showProgress();
}

void TransferEngine::showProgress() {
    auto& link = ctx_.link;
    const auto percent = static_cast<int>(WholeToEven(link.BlockAddress * 100.0 / link.EndAddress));
    if (percent - link.LastPercent >= 1) {
        link.LastPercent = percent;
        call(hooks_.setProgress, percent);
    }
}

// --- The three state machines ---------------------------------------------------------------

void TransferEngine::advance(Frame frame) {
    switch (ctx_.link.TransferKind) {
    case kReadTransfer:
        return advanceRead(frame);
    case kWriteTransfer:
        return advanceWrite(frame);
    case kInfoTransfer:
        return advanceInfo(frame);
    default:
        return;
    }
}

// The opening a read and a write share: handshake, identity, then the password block.
// False once the state lies beyond it.
bool TransferEngine::advanceOpening(Frame frame, int& s, int afterPassword) {
    const bool ack = frame == Frame::Ack;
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
    auto& s = ctx_.link.ReadState;
    if (advanceOpening(frame, s, 3))
        return;
    const bool ack = frame == Frame::Ack;
    if (s == 3 && ack) {
        replyTimer_.stop();
        if (!ModelCheckPasses(ctx_, false))
            return end(false);
        if (ctx_.doc.factory.TestModeEnabled) {
            send(pk::ReadBlock(kTestDataAddress), pk::kBlockLength + 4);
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
    auto& s = ctx_.link.WriteState;
    if (advanceOpening(frame, s, 35))
        return;
    const bool ack = frame == Frame::Ack;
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
        s = 4;
        const auto& factory = ctx_.doc.factory;
        if (factory.TestModeEnabled && factory.TestDataValid) {
            radioChanged_ = true;
            send(pk::WriteBlock(kTestDataAddress, PackTestBlock(factory.TestData)), 1);
        } else {
            // The block walk never touches 448..511, so the radio keeps its own values.
            if (factory.TestModeEnabled)
                call(hooks_.note, std::string("test data not written (block 496): the document "
                                              "holds none of its own; the radio keeps its values"));
            writeNextBlock();
        }
    } else if (s == 4 && ack) {
        writeNextBlock();
    } else if (s == kLeavingState && ack) {
        end(true);
    }
}

void TransferEngine::advanceInfo(Frame frame) {
    auto& s = ctx_.link.ReadState;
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

void TransferEngine::readNextBlock() {
    auto& link = ctx_.link;
    link.BlockAddress += link.BlockLength;
    if (link.BlockAddress >= link.EndAddress) {
        send(pk::Leave(), 1);
        state() = kLeavingState;
    } else {
        send(pk::ReadBlock(link.BlockAddress, link.BlockLength), link.BlockLength + 4);
        state() = 4;
    }
}

// Blocks 0..416, phase mark 1, blocks 512..912, phase mark 2, leave. Blocks 432..511
// hold the radio's identity, information and password and are never written.
void TransferEngine::writeNextBlock() {
    auto& link = ctx_.link;
    link.BlockAddress += 16;
    radioChanged_ = true;
    if (link.BlockAddress == 432)
        return send(pk::PhaseMark(1), 1);
    if (link.BlockAddress == 448)
        link.BlockAddress = 512;
    if (link.BlockAddress == link.EndAddress)
        return send(pk::PhaseMark(2), 1);
    if (link.BlockAddress > link.EndAddress) {
        send(pk::Leave(), 1);
        link.WriteState = kLeavingState;
        return;
    }
    showProgress();
    const auto* block = link.image.data() + link.BlockAddress;
    send(pk::WriteBlock(link.BlockAddress, std::span<const uint8_t>(block, 16)), 1);
}

// --- Password -----------------------------------------------------------------------------

void TransferEngine::passwordReply(std::span<const uint8_t> frame) {
    auto& link = ctx_.link;
    if (PasswordMatches(frame, link.EnteredPassword))
        return advance(Frame::Password);
    replyTimer_.stop();
    link.LinkArmed = false;
    if (const auto typed = ctx_.services.prompter.askPassword(link.EnteredPassword)) {
        std::string pw = typed->substr(0, typed->find('\0'));
        while (!pw.empty() && pw.back() == ' ')
            pw.pop_back();
        link.EnteredPassword = pw;
    }
    if (PasswordMatches(frame, link.EnteredPassword))
        return restart();
    ctx_.services.prompter.message("PassWord Failure!", Icon::None, Buttons::Ok);
    end(false);
}

// --- Time-outs ----------------------------------------------------------------------------

void TransferEngine::timedOut() {
    auto& link = ctx_.link;
    const int kind = link.TransferKind;
    if (kind == kNoTransfer)
        return;
    const int s = state();
    if (s == kLeavingState)
        return end(true); // the radio need not acknowledge "leave"
    if (s == 1 && link.HandshakeTries <= 1) {
        ++link.HandshakeTries;
        link.LinkArmed = true;
        return send(pk::Handshake(), 1);
    }
    if (kind == kInfoTransfer && s != 4) {
        link.LinkArmed = false;
        ctx_.say(ctx_.msg.CheckConnection, Icon::Question, Buttons::Ok);
        return end(false);
    }
    askRetry();
}

void TransferEngine::askRetry() {
    ctx_.link.LinkArmed = false;
    replyTimer_.stop();
    if (ctx_.say(ctx_.msg.CheckConnection, Icon::Question, Buttons::OkCancel) == Answer::Ok)
        restart();
    else
        end(false);
}

// --- The end --------------------------------------------------------------------------------

void TransferEngine::end(bool success) {
    auto& link = ctx_.link;
    const int kind = link.TransferKind;
    port_.close();
    link.HandshakeTries = 0;
    link.LinkArmed = false;
    replyTimer_.stop();
    call(hooks_.closeProgress);
    link.TransferKind = kNoTransfer;
    link.ReadState = link.WriteState = 0;

    if (success && kind == kReadTransfer && imageOnly_) {
        // The caller takes the image as it stands.
    } else if (success && kind == kReadTransfer) {
        ctx_.model.QuietRangeCheck = 1;
        call(hooks_.closeEditors);
        DecodeImageIntoWorking(ctx_);
        if (readTestData_)
            TakeTestData(ctx_.doc.factory, *readTestData_);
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
        if (announce_)
            ctx_.say(ctx_.msg.WriteCompleted, Icon::Information, Buttons::Ok);
    } else if (kind == kWriteTransfer && radioChanged_) {
        ctx_.say(ctx_.msg.WriteIncomplete, Icon::Warning, Buttons::Ok);
    }
    call(hooks_.finished, success);
}

} // namespace orvik
