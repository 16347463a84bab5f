#pragma once

#include "link/image_verify.h"
#include "link/link_scope.h"
#include "link/radio_image.h"
#include "link/test_block_write.h"
#include "platform/prompter.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace orvik {

class TransferEngine;

// What the user asked to happen around a write.
struct WritePlan {
    bool backup = false; // read the radio into a data file in backupFolder first
    std::filesystem::path backupFolder;
    bool verify = false;    // read the radio back afterwards and compare with what was sent
    bool confirmed = false; // the user agreed to the write beforehand: it asks nothing
    // A plain write is the engine's alone, its completion message included.
    bool plain() const { return !backup && !verify; }
};

struct WriteOutcome {
    enum class Failed { Nothing, BackupRead, BackupSave, Write, VerifyRead };
    Failed failed = Failed::Nothing;
    std::filesystem::path backupFile;
    std::string backupFailure;
    bool cancelled = false;    // the step that failed was stopped on request
    bool radioChanged = false; // a write that failed had sent something the radio keeps
    bool verified = false;     // the read back ran and `findings` hold its comparison
    VerifyFindings findings;
    TestBlockResult testBlock = TestBlockResult::NotInTestMode;
    bool succeeded() const {
        return failed == Failed::Nothing && (!verified || findings.matches());
    }
};

// A write with an optional backup read before it and an optional verify read after it, on
// one engine: each step starts only when the one before succeeded, so a failed backup
// writes nothing and a failed verify leaves the radio as the write left it.
class WriteRun {
  public:
    // `defer` runs a step once the transfer that ended has unwound; `localNow` names backups.
    using Defer = std::function<void(std::function<void()>)>;
    WriteRun(const LinkScope& ctx, TransferEngine& engine, Defer defer,
             std::function<std::tm()> localNow);

    // Does nothing while a transfer runs. `done` gets the outcome once the last step ends.
    void start(const WritePlan& plan, std::function<void(const WriteOutcome&)> done);
    // Every transfer's end, from the engine's finished hook.
    void transferFinished(bool success);
    // Stops the run: the transfer running is cancelled (a write after the block in flight,
    // with the leave command), and no further step starts. Does nothing when idle.
    void cancel();
    enum class Step { Idle, BackupRead, Write, VerifyRead };
    Step step() const { return step_; }
    bool running() const { return step_ != Step::Idle; }

  private:
    void startWrite();
    void finish(WriteOutcome::Failed failed = WriteOutcome::Failed::Nothing);

    LinkScope ctx_;
    TransferEngine& engine_;
    Defer defer_;
    std::function<std::tm()> localNow_;
    Step step_ = Step::Idle;
    bool cancelling_ = false;
    WritePlan plan_;
    WriteOutcome outcome_;
    RadioImage sent_{};
    std::function<void(const WriteOutcome&)> done_;
};

// What the user is told when the run is over, beyond what the engine said itself; nothing
// for a plain write, which the engine announces alone.
struct RunReport {
    std::string text;
    Icon icon = Icon::Information;
};
std::optional<RunReport> WriteRunReport(const LinkScope& ctx, const WritePlan& plan,
                                        const WriteOutcome& outcome, std::size_t fieldLines = 8);

} // namespace orvik
