#pragma once

#include "codeplug/factory_test_data.h"
#include "link/link_scope.h"
#include "link/packets.h"
#include "link/serial_port.h"
#include "link/test_block_write.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace orvik {

enum TransferKindValue {
    kNoTransfer = 0,
    kReadTransfer = 1,
    kWriteTransfer = 2,
    kInfoTransfer = 3,
    kProbeTransfer = 4 // is a radio there? (the handshake and the leave)
};

// Where the conversation stands, for the windows, the progress display and the trace. Only
// the engine moves it; kind and state are 0 when no transfer runs.
struct TransferStatus {
    int kind = kNoTransfer;
    int state = 0;        // the step of the running transfer
    int blockAddress = 0; // the block last asked for or sent
    int endAddress = 0;   // the progress runs up to it
    int percent = 0;      // the progress last shown
    bool armed = false;   // replies from the port are taken
};

// How the last transfer ended, for the status bar and the callers that act on it.
enum class TransferEnd { None, Completed, Cancelled, Failed };

// What the windows (or the command line) do around a transfer. Every hook may be empty.
struct TransferHooks {
    std::function<void()> closeEditors;
    // Before a write: editors apply what is still being typed.
    std::function<void()> validateEditors;
    std::function<void(int kind)> openProgress;
    std::function<void(int percent)> setProgress;
    std::function<void()> closeProgress;
    // After a read replaced the document: caption, channel grid, window arrangement.
    std::function<void()> documentReplaced;
    std::function<void()> showRadioInfo;
    std::function<void(bool success)> finished;
    // Every frame sent (outgoing) and every frame taken from the port, for --trace.
    std::function<void(bool outgoing, std::span<const uint8_t> bytes)> trace;
    // A step the frames alone do not show, for --trace.
    std::function<void(const std::string& text)> note;
};

// One conversation with the radio at a time: read, write or the radio-information read.
// Event driven: it reacts to the port and the timers and never waits.
class TransferEngine {
  public:
    TransferEngine(const LinkScope& ctx, SerialPort& port, ReplyTimer& replyTimer,
                   ReplyTimer& writeStartTimer, TransferHooks hooks = {});
    ~TransferEngine();
    TransferEngine(const TransferEngine&) = delete;
    TransferEngine& operator=(const TransferEngine&) = delete;

    void startRead();
    // A read that only fills the link's radio image, for a backup or a verify: it asks
    // nothing, leaves the document and the windows alone and says nothing when done.
    void startImageRead();
    // Editors apply their input first; the transfer itself starts 100 ms later.
    // `announce` false: the caller reports the completion itself, with what it did around it.
    // `confirm` false: the user has already agreed to this write (a group write).
    void startWrite(bool announce = true, bool confirm = true);
    // `clearImage` is the variant that first fills image bytes 0..511 with 0xFF.
    void startRadioInfo(bool clearImage);
    // Only asks whether a radio answers: the handshake, with `identify` the identity too
    // (lastIdentity), then the leave. It asks nothing, never retries, and succeeds when the
    // radio answered within one reply time-out.
    void startProbe(bool identify = false);

    // Stops the running transfer at the next safe point: a read stops at once and changes
    // nothing; a write stops after the block in flight and still sends the leave command,
    // so the radio does not stay in program mode. Does nothing when idle.
    void cancel();

    // How later writes treat a radio whose own factory test block differs from the
    // document's values; a write never sends another radio's calibration whatever it says.
    void setTestBlockPolicy(TestBlockPolicy policy) { testBlockPolicy_ = policy; }
    TestBlockResult lastTestBlock() const { return testBlock_; }
    TestBlockPolicy testBlockPolicy() const { return testBlockPolicy_; }
    // What the radio said about itself in the last transfer, whatever its kind.
    const std::optional<packets::RadioIdentity>& lastIdentity() const { return lastIdentity_; }
    // The last transfer could not open the port.
    bool lastPortFailed() const { return portFailed_; }

    bool busy() const;
    const TransferStatus& status() const { return status_; }
    TransferEnd lastEnd() const { return lastEnd_; }
    // The last write ended with the radio holding part of the new document.
    bool lastWriteIncomplete() const { return lastEnd_ != TransferEnd::Completed && radioChanged_; }

  private:
    void writeStartTimerExpired();
    bool preparePort();
    void reportPortError();
    void beginHandshake();
    void send(const std::vector<uint8_t>& bytes, int expectedLength);
    void sendAck();
    void received();
    enum class Frame { Ack, Identity, TestData, Password, Reset, Data };
    void recognise(std::span<const uint8_t> frame);
    void advance(Frame frame);
    bool advanceOpening(Frame frame, int& state, int afterPassword);
    void advanceRead(Frame frame);
    void advanceWrite(Frame frame);
    void advanceInfo(Frame frame);
    void advanceProbe(Frame frame);
    void passwordReply(std::span<const uint8_t> frame);
    void abandon(TransferEnd why = TransferEnd::Failed);
    bool openPort();
    void startWalk();
    void readNextBlock();
    void writeNextBlock();
    void settleTestBlock();
    void storeBlock(std::span<const uint8_t> frame);
    void showProgress();
    void timedOut();
    void askRetry();
    void restart();
    void end(bool success);
    void leaveCancelled();
    void goIdle();

    LinkScope ctx_;
    SerialPort& port_;
    ReplyTimer& replyTimer_;
    ReplyTimer& writeStartTimer_;
    TransferHooks hooks_;
    TransferStatus status_;
    std::size_t walkStep_ = 0; // steps of the block walk taken since the handshake
    int handshakeTries_ = 0;
    int expectedLength_ = 1;    // of the reply asked for; anything past it is noise
    bool radioChanged_ = false; // a write has sent something the radio keeps
    bool imageOnly_ = false;    // the read fills the image and nothing else
    bool announce_ = true;      // the completion message is the engine's to give
    bool confirm_ = true;       // the write asks before it starts
    bool portFailed_ = false;
    bool probeIdentifies_ = false;
    bool cancelling_ = false;   // the user asked to stop; the next reply ends the transfer
    bool stoppedEarly_ = false; // the leave went out in place of the next step
    TransferEnd lastEnd_ = TransferEnd::None;
    // The radio's test block, kept aside until the read has replaced the document.
    std::optional<TestItems> readTestData_;
    std::optional<packets::RadioIdentity> lastIdentity_;
    // Whoever listened to the port before this engine gets it back when the engine goes.
    std::function<void()> previousListener_;
    // The radio's own test block, which a write in test mode reads before it decides.
    std::optional<TestBlockBytes> radioTestBlock_;
    TestBlockPolicy testBlockPolicy_ = TestBlockPolicy::Ask;
    TestBlockResult testBlock_ = TestBlockResult::NotInTestMode;
    // The user's answer holds for the rest of the write, a restart after Retry included.
    std::optional<bool> replaceAnswered_;
};

} // namespace orvik
