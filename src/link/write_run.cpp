/*
 * Runs a write that may have a backup read before it and a verify read after it, as a small state
 * machine over one TransferEngine. start picks the first step, and the engine's finished hook
 * calls transferFinished. transferFinished records what the ended transfer left, moves step_ on,
 * and starts the next transfer through defer_, so it begins only after the ended one has unwound.
 * finish records the failure, returns to Idle and hands the outcome to done. cancel sets
 * cancelling_, which the deferred steps check. WriteRunReport turns a finished outcome into the
 * text the user is shown.
 */
#include "link/write_run.h"

#include "link/link_scope.h"
#include "link/radio_backup.h"
#include "link/transfer_engine.h"
#include "link/write_run_texts.h"
#include "text/message_texts.h"

#include <utility>

namespace orvik {

WriteRun::WriteRun(const LinkScope& ctx, TransferEngine& engine, Defer defer,
                   std::function<std::tm()> localNow)
    : ctx_(ctx), engine_(engine), defer_(std::move(defer)), localNow_(std::move(localNow)) {}

void WriteRun::start(const WritePlan& plan, std::function<void(const WriteOutcome&)> done) {
    // A refused start stores nothing, so its `done` is never called.
    if (running() || engine_.busy())
        return;
    plan_ = plan;
    // Cleared so a backup file, findings or flags from the previous run do not show in this one.
    outcome_ = {};
    cancelling_ = false;
    done_ = std::move(done);
    // A write the engine will refuse for want of channels needs no backup.
    if (!plan_.backup || ctx_.doc.working.ChannelCount <= 0)
        return startWrite();
    step_ = Step::BackupRead;
    engine_.startImageRead();
}

void WriteRun::startWrite() {
    // Set before the engine starts, so the end of this transfer is taken as the write's.
    step_ = Step::Write;
    // With a backup or a verify around it, the run reports the write with them.
    engine_.startWrite(plan_.plain(), !plan_.confirmed);
}

void WriteRun::cancel() {
    if (!running())
        return;
    // Set first: a deferred step reads it and finishes instead of starting the next transfer, even
    // when the transfer that just ended had succeeded.
    cancelling_ = true;
    engine_.cancel();
}

void WriteRun::transferFinished(bool success) {
    // Only an end the engine reports as Cancelled counts; any other failure leaves `cancelled`
    // false.
    if (!success && engine_.lastEnd() == TransferEnd::Cancelled)
        outcome_.cancelled = true;
    switch (step_) {
    case Step::Idle:
        // An end while idle, such as a transfer this run did not start, is ignored.
        return;
    case Step::BackupRead: {
        if (!success)
            return finish(WriteOutcome::Failed::BackupRead);
        const auto saved = SaveRadioBackup(ctx_, plan_.backupFolder, localNow_());
        // An empty path means the save failed, and `saved.failure` says why.
        if (saved.file.empty()) {
            outcome_.backupFailure = saved.failure;
            return finish(WriteOutcome::Failed::BackupSave);
        }
        outcome_.backupFile = saved.file;
        // Keeps running() true while the deferred step waits, so start refuses a second run in the
        // gap.
        step_ = Step::Write; // busy between the two transfers
        return defer_([this] {
            // Read again here because a cancel in the gap ended no transfer as Cancelled.
            outcome_.cancelled = cancelling_;
            if (engine_.busy() || cancelling_)
                return finish(WriteOutcome::Failed::Write);
            startWrite();
        });
    }
    case Step::Write:
        // Taken on failure too, so the report can still name what happened to the test block.
        outcome_.testBlock = engine_.lastTestBlock();
        if (!success) {
            outcome_.radioChanged = engine_.lastWriteIncomplete();
            return finish(WriteOutcome::Failed::Write);
        }
        if (!plan_.verify)
            return finish();
        // The identity echo and the reset setting are in the image as they went out.
        sent_ = ctx_.link.image;
        step_ = Step::VerifyRead;
        return defer_([this] {
            outcome_.cancelled = cancelling_;
            // Another command took the port in between, or the run was stopped.
            if (engine_.busy() || cancelling_)
                return finish(WriteOutcome::Failed::VerifyRead);
            engine_.startImageRead();
        });
    case Step::VerifyRead:
        if (!success)
            return finish(WriteOutcome::Failed::VerifyRead);
        outcome_.verified = true;
        // succeeded() is now true only if these findings match.
        outcome_.findings = VerifyReport(ctx_, sent_, ctx_.link.image);
        return finish();
    }
}

void WriteRun::finish(WriteOutcome::Failed failed) {
    outcome_.failed = failed;
    step_ = Step::Idle;
    // std::exchange empties done_ before the call, so each run's callback fires at most once, and
    // a new run started from inside it keeps its own callback.
    if (auto done = std::exchange(done_, {}))
        done(outcome_);
}

std::optional<RunReport> WriteRunReport(const LinkScope& ctx, const WritePlan& plan,
                                        const WriteOutcome& outcome, std::size_t fieldLines) {
    const auto& t = ctx.writeRun;
    using Failed = WriteOutcome::Failed;
    RunReport r;
    switch (outcome.failed) {
    case Failed::BackupRead:
        return RunReport{ctx.tr(outcome.cancelled ? t.CancelledBeforeWrite : t.BackupReadFailed),
                         Icon::Warning};
    case Failed::BackupSave:
        return RunReport{ctx.tr(t.BackupSaveFailed) + "\n" + outcome.backupFailure, Icon::Warning};
    case Failed::Write: {
        // The engine has said why, unless the run stopped before the write began; the backup
        // must not go unmentioned.
        std::string text = outcome.cancelled && !outcome.radioChanged
                               ? ctx.tr(t.CancelledBeforeWrite)
                               : std::string{};
        if (!outcome.backupFile.empty())
            text += (text.empty() ? "" : "\n\n") + ctx.tr(t.BackupKept) + "\n" +
                    outcome.backupFile.string();
        // For example, a failed write with no backup that was not cancelled adds nothing.
        if (text.empty())
            return std::nullopt;
        return RunReport{text, Icon::Warning};
    }
    case Failed::Nothing:
    case Failed::VerifyRead:
        // A failed verify read still reports the completed write, then adds a warning paragraph
        // for the verify.
        break;
    }
    if (plan.plain())
        return std::nullopt;
    // One paragraph per step, so the answer to each stands apart.
    auto paragraph = [&r](const std::string& text) { r.text += "\n\n" + text; };
    r.text = ctx.tr(ctx.msg.WriteCompleted);
    if (const auto line = TestBlockReportLine(ctx, outcome.testBlock); !line.empty())
        r.text += "\n" + line;
    if (!outcome.backupFile.empty())
        paragraph(ctx.tr(t.BackupKept) + "\n" + outcome.backupFile.string());
    if (outcome.failed == Failed::VerifyRead) {
        paragraph(ctx.tr(outcome.cancelled ? t.VerifyCancelled : t.VerifyReadFailed));
        r.icon = Icon::Warning;
    } else if (outcome.verified && outcome.findings.matches()) {
        paragraph(ctx.tr(t.VerifyMatched));
    } else if (outcome.verified) {
        paragraph(ctx.tr(t.VerifyDiffers));
        const auto& shown =
            outcome.findings.fields.empty() ? outcome.findings.addresses : outcome.findings.fields;
        // With fieldLines 8 and 10 differences, 8 lines are shown, then "...". SIZE_MAX shows
        // every line.
        for (std::size_t i = 0; i < shown.size() && i < fieldLines; ++i)
            r.text += "\n  " + shown[i];
        if (shown.size() > fieldLines)
            r.text += "\n  ...";
        // With no verify and no failure, no verify paragraph is added and the icon stays
        // Information.
        r.icon = Icon::Warning;
    }
    return r;
}

} // namespace orvik
