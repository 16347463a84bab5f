#pragma once

#include "codeplug/fixed_text.h"
#include "codeplug/radio_info.h"
#include "link/fleet_record.h"
#include "link/link_scope.h"
#include "link/serial_port.h"
#include "link/test_block_write.h"
#include "link/write_run.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvik {

class TransferEngine;

// What the user asked of a group write.
struct FleetPlan {
    bool backup = false; // each radio is read into a data file in backupFolder first
    std::filesystem::path backupFolder;
    bool verify = false;    // each radio is read back and compared with its own image
    std::string selfIdFrom; // counted up radio by radio; empty: the document's Self ID
    int count = 0;          // how many radios; 0 until stopped
    std::filesystem::path logFile;
};

// Where the session stands.
enum class FleetStage {
    Idle,
    Waiting,     // for radio `position` to answer
    Reading,     // its information area (a backup reads it with everything else)
    Programming, // backup, write and verify, as the write run's step tells
    Unplugging   // waiting for the radio just done to stop answering
};

struct FleetHooks {
    std::function<void()> changed;                    // the stage or the radio in hand moved
    std::function<void(const FleetRecord&)> recorded; // a radio is done; its row is on disk
    std::function<void()> ended;
};

// The same document into one radio after another on one port. For each radio: wait until
// it answers, read who it is (a radio of another model, band or version is refused and
// nothing is written to it), back it up when asked, write the document with the radio's own
// Self ID, verify when asked, log the result, and wait until the radio stops answering
// before the next one is taken. The radios keep their own factory test data.
class FleetSession {
  public:
    FleetSession(const LinkScope& ctx, TransferEngine& engine, WriteRun& run, ReplyTimer& pause,
                 WriteRun::Defer defer, std::function<std::tm()> localNow, FleetHooks hooks = {});
    ~FleetSession();
    FleetSession(const FleetSession&) = delete;
    FleetSession& operator=(const FleetSession&) = delete;

    // Starts with radio 1. The reason, in both languages, when the plan cannot start: a first
    // Self ID that cannot be counted, a log that cannot be written, a transfer under way.
    std::optional<TextTable> start(const FleetPlan& plan);
    // Ends the session after the radio in hand; at once while none is.
    void stop();
    // Every transfer's end, from the engine's finished hook.
    void transferFinished(bool success);

    bool running() const { return stage_ != FleetStage::Idle; }
    bool stopping() const { return stopping_; }
    FleetStage stage() const { return stage_; }
    WriteRun::Step programmingStep() const { return run_.step(); }
    int position() const { return position_; }
    const std::vector<FleetRecord>& records() const { return records_; }
    // A log that could not be written is named here; the session ends with it.
    const std::string& logFailure() const { return logFailure_; }
    // The port would not open (the engine has said why); the session ended with it.
    bool portFailed() const { return portFailed_; }
    struct Counts {
        int programmed = 0, refused = 0, failed = 0;
    };
    Counts counts() const;

  private:
    void waitForRadio();
    void radioAnswered(bool answered);
    void radioRead(bool success);
    void program();
    void programmed(const WriteOutcome& outcome);
    void record(FleetResult result, TextTable reason, std::filesystem::path backup = {});
    void radioGone(bool stillThere);
    void finish();
    void changed();

    LinkScope ctx_;
    TransferEngine& engine_;
    WriteRun& run_;
    ReplyTimer& pause_;
    WriteRun::Defer defer_;
    std::function<std::tm()> localNow_;
    FleetHooks hooks_;

    FleetPlan plan_;
    FleetStage stage_ = FleetStage::Idle;
    bool stopping_ = false;
    int position_ = 0;
    int selfIdsGiven_ = 0;
    std::vector<FleetRecord> records_;
    FleetRecord current_;
    std::optional<TextTable> refusal_; // why the radio in hand is not written
    std::string logFailure_;
    bool portFailed_ = false;
    // What the session borrows from the document and gives back at its end.
    FixedText<10> documentSelfId_;
    RadioInfo documentRadioInfo_;
    TestBlockPolicy enginePolicy_ = TestBlockPolicy::Ask;
};

} // namespace orvik
