/*
 * Drives a group write from the command line. It builds a FleetSession whose hooks print status
 * lines, per-radio lines and trace notes. A periodic tick turns a stop request into
 * `session.stop()`. It asks for the single confirmation, then starts the session with a plan built
 * from the options, runs the event loop until the session ends, and prints a summary and the log
 * path. The exit status is 0 only when every radio went through and both the log and the port
 * held.
 */
#include "cli/write_group_command.h"

#include "app/app_context.h"
#include "cli/cli_options.h"
#include "cli/write_group_text.h"
#include "link/fleet_log.h"
#include "link/fleet_words.h"
#include "link/transfer_engine.h"
#include "link/write_run_texts.h"
#include "platform/local_time.h"
#include "text/fill_in.h"
#include "text/message_texts.h"

namespace orvik {
namespace {

// Interval, in milliseconds, at which the tick checks whether a stop was asked for.
constexpr int kTickMs = 100;

// --log wins. Otherwise the log gets a time-stamped name, placed in the backup folder when one is
// given and in the current folder when not.
std::filesystem::path logFileOf(const CliOptions& opts) {
    if (!opts.log.empty())
        return opts.log;
    const auto name = FleetLogFileName(LocalTimeNow());
    return opts.backup.empty() ? std::filesystem::path(name)
                               : std::filesystem::path(opts.backup) / name;
}

} // namespace

int WriteGroupCommand(AppContext& ctx, const CliOptions& opts, const WriteGroupRig& rig) {
    const LinkScope scope = ctx;
    std::string lastStatus;
    FleetStage lastStage = FleetStage::Idle;
    FleetSession session(ctx, rig.engine, rig.run, rig.pause, rig.defer, LocalTimeNow,
                         FleetHooks{
                             .changed =
                                 [&] {
                                     // A move out of Waiting means the radio in hand answered,
                                     // which the trace reports once.
                                     const auto stage = session.stage();
                                     if (rig.note && lastStage == FleetStage::Waiting &&
                                         stage != FleetStage::Waiting)
                                         rig.note("radio " + std::to_string(session.position()) +
                                                  " answered");
                                     lastStage = stage;
                                     const auto line = FleetStatusLine(scope, session);
                                     // Repeated or empty status lines are suppressed, so the user
                                     // sees a line only when it changes.
                                     if (rig.status && !line.empty() && line != lastStatus)
                                         rig.status(line);
                                     lastStatus = line;
                                 },
                             .recorded =
                                 [&](const FleetRecord& r) {
                                     if (rig.note)
                                         rig.note("radio " + std::to_string(r.position) + " " +
                                                  FleetResultWord(r.result));
                                     rig.print(FleetRecordLine(scope, r));
                                 },
                             .ended = [&] { rig.quitLoop(); },
                         });
    // The tick re-arms itself only while the session runs, so the polling ends with the session.
    rig.tick.onExpired = [&] {
        if (rig.stopAsked())
            session.stop();
        if (session.running())
            rig.tick.start(kTickMs);
    };
    // Set before the session starts, so the engine's finished hook can reach it through the rig.
    rig.session = &session;

    // One question for the whole group, as for a single write; --yes answers it.
    if (scope.say(scope.msg.WriteConfirm, Icon::Question, Buttons::OkCancel) != Answer::Ok)
        return 1;
    FleetPlan plan;
    plan.backup = !opts.backup.empty();
    plan.backupFolder = opts.backup;
    plan.verify = opts.verify;
    plan.selfIdFrom = opts.selfId;
    plan.count = opts.count;
    plan.logFile = logFileOf(opts);
    // `start` returns a reason when it refuses the plan; no loop runs then.
    if (const auto refused = session.start(plan)) {
        rig.session = nullptr;
        rig.print(ctx.tr(*refused));
        return 1;
    }
    rig.tick.start(kTickMs);
    // The loop runs only if the session is still running after `start`; `ended` quits it.
    if (session.running())
        rig.runLoop();
    rig.tick.stop();
    rig.session = nullptr;

    if (!session.logFailure().empty())
        rig.print(FillIn(ctx.tr(scope.writeRun.fleet.LogFailed), {session.logFailure()}));
    const auto counts = session.counts();
    rig.print(FleetSummaryLine(scope, counts));
    rig.print("Log: " + plan.logFile.string());
    // Refused or failed radios, a log that could not be written or a port failure each make the
    // status 1.
    const bool allGood = counts.refused == 0 && counts.failed == 0 &&
                         session.logFailure().empty() && !session.portFailed();
    return allGood ? 0 : 1;
}

} // namespace orvik
