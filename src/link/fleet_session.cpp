/*
 * Runs a group write as a state machine over FleetStage, fed by transferFinished, which sends each
 * transfer's end to radioAnswered, radioRead, the write run or radioGone by the stage. A radio
 * goes Waiting, then Reading when no backup reads its information, then Programming, then record,
 * then Unplugging until it stops answering; position_ then advances and the loop waits again. A
 * refused radio or one that failed is recorded without being programmed. The document's Self ID
 * and radio information and the engine's test-block policy are saved in start and given back in
 * finish; record also restores the Self ID after each radio.
 */
#include "link/fleet_session.h"

#include "codeplug/models.h"
#include "link/fleet_log.h"
#include "link/fleet_self_id.h"
#include "link/model_check.h"
#include "link/radio_image.h"
#include "link/transfer_engine.h"
#include "link/write_run_texts.h"
#include "text/message_texts.h"

#include <utility>

namespace orvik {
namespace {

// How long a radio that still answers is left alone before it is asked again.
constexpr int kUnplugPollMs = 500;

// An unset hook member of FleetHooks is skipped rather than called.
template <class F> void call(const F& hook, auto&&... args) {
    if (hook)
        hook(std::forward<decltype(args)>(args)...);
}

// Empty when there are no lines, so a verify finding without names still fills the reason.
std::string firstOf(const std::vector<std::string>& lines) {
    return lines.empty() ? std::string() : lines.front();
}

} // namespace

FleetSession::FleetSession(const LinkScope& ctx, TransferEngine& engine, WriteRun& run,
                           ReplyTimer& pause, WriteRun::Defer defer,
                           std::function<std::tm()> localNow, FleetHooks hooks)
    : ctx_(ctx), engine_(engine), run_(run), pause_(pause), defer_(std::move(defer)),
      localNow_(std::move(localNow)), hooks_(std::move(hooks)) {
    // The pause after a radio that still answered ends here; only in Unplugging is the radio
    // probed again.
    pause_.onExpired = [this] {
        if (stage_ == FleetStage::Unplugging)
            engine_.startProbe(false);
    };
}

FleetSession::~FleetSession() {
    // The timer's callback captures this, so it is cleared before the session goes away.
    pause_.onExpired = nullptr;
}

std::optional<TextTable> FleetSession::start(const FleetPlan& plan) {
    const auto& t = ctx_.writeRun.fleet;
    if (running() || engine_.busy() || run_.running())
        return std::nullopt; // already under way: nothing to say
    // An empty selfIdFrom leaves every radio with the document's own Self ID.
    if (!plan.selfIdFrom.empty() && !SelfIdCountable(plan.selfIdFrom))
        return t.SelfIdInvalid;
    if (ctx_.doc.working.ChannelCount <= 0)
        return ctx_.msg.OneChannelNeeded;
    // Opened before any state is touched, so a refused start leaves the previous session's records
    // and counts as they were.
    if (const auto ec = OpenFleetLog(plan.logFile))
        return FilledIn(t.LogFailed, {plan.logFile.string() + ": " + ec.message()});
    plan_ = plan;
    records_.clear();
    logFailure_.clear();
    portFailed_ = false;
    stopping_ = false;
    position_ = 1;
    selfIdsGiven_ = 0;
    // program overwrites the document's Self ID for each radio; this copy is what record and
    // finish put back.
    documentSelfId_ = ctx_.doc.working.Dtmf.SelfId;
    documentRadioInfo_ = ctx_.doc.radioInfo;
    enginePolicy_ = engine_.testBlockPolicy();
    // Each radio keeps its own calibration, whatever the document holds.
    engine_.setTestBlockPolicy(TestBlockPolicy::Keep);
    waitForRadio();
    return std::nullopt;
}

void FleetSession::stop() {
    if (!running() || stopping_)
        return;
    stopping_ = true;
    // Nothing is in hand while waiting: a probe under way is cancelled and its end reaches
    // radioAnswered, which sees stopping_ and finishes.
    if (stage_ == FleetStage::Waiting) {
        if (engine_.busy())
            engine_.cancel(); // its end finishes the session
        else
            finish();
        return;
    }
    // With only the pause timer pending the session can end now; with a probe running, radioGone
    // sees stopping_ when it ends.
    if (stage_ == FleetStage::Unplugging && !engine_.busy()) {
        pause_.stop();
        return finish();
    }
    // A radio is being read or programmed; it runs to record, which finishes because stopping_ is
    // set.
    changed();
}

void FleetSession::waitForRadio() {
    // count 0 means until stopped; with count 3, position 4 ends the session.
    if (stopping_ || (plan_.count > 0 && position_ > plan_.count))
        return finish();
    stage_ = FleetStage::Waiting;
    changed();
    engine_.startProbe(true);
}

void FleetSession::transferFinished(bool success) {
    switch (stage_) {
    case FleetStage::Idle:
        return;
    case FleetStage::Waiting:
        return radioAnswered(success);
    case FleetStage::Reading:
        return radioRead(success);
    case FleetStage::Programming:
        // A successful backup read has just put the radio's image in ctx_.link.image, so the
        // serial is taken from it before the run moves on.
        if (success && run_.step() == WriteRun::Step::BackupRead) {
            RadioInfo info;
            DecodeRadioInfo(ctx_.link.image, info);
            current_.serial = info.SerialNumber.value();
        }
        run_.transferFinished(success);
        // run_.transferFinished can reach programmed and record, which move the stage to
        // Unplugging or Idle; only a run still programming reports its next step here.
        if (stage_ == FleetStage::Programming)
            changed(); // the run went on to its next step
        return;
    case FleetStage::Unplugging:
        return radioGone(success);
    }
}

void FleetSession::radioAnswered(bool answered) {
    if (stopping_)
        return finish();
    if (!answered) {
        // A port that will not open ends the session instead of probing without end.
        if (engine_.lastPortFailed()) {
            portFailed_ = true;
            return finish();
        }
        // Nobody yet: the probe waited one reply time-out, so ask again at once.
        return defer_([this] {
            if (stage_ == FleetStage::Waiting && !engine_.busy())
                engine_.startProbe(true);
        });
    }
    current_ = {};
    current_.position = position_;
    const auto& identity = engine_.lastIdentity();
    if (identity) {
        current_.model = FixedText<5>::trimmedFixedText(identity->model);
        current_.band = BandLabelOfCode(identity->band);
        current_.version = identity->version;
    }
    if (!identity) // an answer without a name: not one of ours
        return record(FleetResult::Failed, ctx_.writeRun.fleet.InfoReadFailed);
    refusal_.reset();
    // A refused radio is still read below, so its row carries a serial number.
    if (const auto mismatch = FindMismatch(ctx_, *identity, true); mismatch != RadioMismatch::None)
        refusal_ = MismatchReason(ctx_, mismatch, *identity);
    // A backup reads the information area with everything else; without one, or for a
    // radio that is refused, it takes a read of its own, so the log names every radio.
    if (plan_.backup && !refusal_)
        return program();
    stage_ = FleetStage::Reading;
    changed();
    defer_([this] { engine_.startRadioInfo(true); });
}

void FleetSession::radioRead(bool success) {
    // The information read went into ctx_.doc.radioInfo; finish puts the document's own back.
    if (success)
        current_.serial = ctx_.doc.radioInfo.SerialNumber.value();
    if (refusal_)
        return record(FleetResult::Refused, *refusal_);
    if (!success)
        return record(FleetResult::Failed, ctx_.writeRun.fleet.InfoReadFailed);
    program();
}

void FleetSession::program() {
    const auto& t = ctx_.writeRun.fleet;
    if (!plan_.selfIdFrom.empty()) {
        // A refused radio takes no Self ID, so the IDs handed out stay without gaps.
        const auto id = CountedSelfId(plan_.selfIdFrom, selfIdsGiven_);
        // With selfIdFrom "998", the third radio programmed (selfIdsGiven_ 2) overflows; the
        // message then names 3 digits and "998", and counting from 0 cannot fail since start
        // checked the first ID.
        if (!id) {
            stopping_ = true; // every radio after this one would fail the same way
            return record(FleetResult::Failed,
                          FilledIn(t.SelfIdsUsedUp, {std::to_string(plan_.selfIdFrom.size()),
                                                     *CountedSelfId(plan_.selfIdFrom, 0)}));
        }
        current_.selfId = *id;
        ++selfIdsGiven_;
        // Set only for this radio's write; record puts the document's value back.
        ctx_.doc.working.Dtmf.SelfId.set(*id);
    }
    stage_ = FleetStage::Programming;
    const WritePlan plan{plan_.backup, plan_.backupFolder, plan_.verify, true};
    defer_([this, plan] {
        run_.start(plan, [this](const WriteOutcome& outcome) { programmed(outcome); });
        changed();
    });
}

void FleetSession::programmed(const WriteOutcome& outcome) {
    const auto& t = ctx_.writeRun.fleet;
    using Failed = WriteOutcome::Failed;
    switch (outcome.failed) {
    case Failed::BackupRead:
        return record(FleetResult::Failed, t.BackupReadFailed);
    case Failed::BackupSave:
        return record(FleetResult::Failed, FilledIn(t.BackupSaveFailed, {outcome.backupFailure}));
    case Failed::Write:
        // An engine end of Cancelled, as stop makes it, reports a stopped write; any other end a
        // failed one.
        return record(FleetResult::Failed,
                      engine_.lastEnd() == TransferEnd::Cancelled ? t.WriteStopped : t.WriteFailed,
                      outcome.backupFile);
    case Failed::VerifyRead:
        return record(FleetResult::Failed, t.VerifyReadFailed, outcome.backupFile);
    case Failed::Nothing:
        break;
    }
    if (!outcome.verified)
        return record(FleetResult::Written, {}, outcome.backupFile);
    // The reason names the first differing field, or the first address when no field is named.
    if (!outcome.findings.matches()) {
        const auto& f = outcome.findings;
        return record(FleetResult::Failed,
                      FilledIn(t.VerifyDiffers,
                               {f.fields.empty() ? firstOf(f.addresses) : firstOf(f.fields)}),
                      outcome.backupFile);
    }
    record(FleetResult::Verified, {}, outcome.backupFile);
}

void FleetSession::record(FleetResult result, TextTable reason, std::filesystem::path backup) {
    current_.time = FleetLogTime(localNow_());
    current_.result = result;
    current_.reason = std::move(reason);
    current_.backupFile = std::move(backup);
    ctx_.doc.working.Dtmf.SelfId = documentSelfId_;
    records_.push_back(current_);
    // On the disk before the next radio is taken: a crash loses no row.
    if (const auto ec = AppendFleetLog(plan_.logFile, current_)) {
        logFailure_ = plan_.logFile.string() + ": " + ec.message();
        stopping_ = true;
    }
    // The hook sees the record after its row was appended, or after logFailure_ was set.
    call(hooks_.recorded, records_.back());
    // After the last radio asked for there is nothing to wait for.
    if (stopping_ || (plan_.count > 0 && position_ >= plan_.count))
        return finish();
    stage_ = FleetStage::Unplugging;
    changed();
    defer_([this] {
        if (stage_ == FleetStage::Unplugging && !engine_.busy())
            engine_.startProbe(false);
    });
}

void FleetSession::radioGone(bool stillThere) {
    if (stopping_)
        return finish();
    // Still answering: the timer waits 500 ms and its onExpired probes again.
    if (stillThere)
        return pause_.start(kUnplugPollMs);
    // The radio is gone, so the next position is waited for.
    ++position_;
    waitForRadio();
}

void FleetSession::finish() {
    pause_.stop();
    ctx_.doc.working.Dtmf.SelfId = documentSelfId_;
    ctx_.doc.radioInfo = documentRadioInfo_;
    engine_.setTestBlockPolicy(enginePolicy_);
    stage_ = FleetStage::Idle;
    call(hooks_.ended);
}

void FleetSession::changed() {
    call(hooks_.changed);
}

// Verified and Written both count as programmed.
FleetSession::Counts FleetSession::counts() const {
    Counts c;
    for (const auto& r : records_) {
        if (r.result == FleetResult::Refused)
            ++c.refused;
        else if (r.result == FleetResult::Failed)
            ++c.failed;
        else
            ++c.programmed;
    }
    return c;
}

} // namespace orvik
