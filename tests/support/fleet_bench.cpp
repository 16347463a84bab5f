/*
 * Builds the fleet bench: a TestApp, a virtual fleet on one port, a transfer engine, a write run
 * and a fleet session wired through hooks, all stepped by hand. The run and the session queue
 * their later steps in `deferred`, and runSession drains those ahead of port traffic and timers.
 */
#include "support/fleet_bench.h"

#include "support/local_moment.h"

namespace orvik::test {

namespace {

// A fixed local time, so any timestamp the run or session records is the same on every run.
std::tm fixedMoment() {
    return LocalMoment(2026, 12, 13, 14, 2, 5);
}

} // namespace

FleetBench::FleetBench(std::vector<radiosim::VirtualRadio> radios)
    : fleet(std::move(radios), std::chrono::milliseconds(2000)),
      engine(app.ctx, port, replyTimer, writeStartTimer,
             TransferHooks{
                 .closeEditors = {},
                 .validateEditors = {},
                 .openProgress = {},
                 .setProgress = {},
                 .closeProgress = {},
                 .documentReplaced = {},
                 .showRadioInfo = {},
                 .finished = [this](bool ok) { session.transferFinished(ok); },
                 .trace = {},
                 .note = [this](const std::string& text) { notes.push_back(text); },
             }),
      run(
          app.ctx, engine, [this](std::function<void()> step) { deferred.push_back(step); },
          fixedMoment),
      session(
          app.ctx, engine, run, pause,
          [this](std::function<void()> step) { deferred.push_back(step); }, fixedMoment,
          FleetHooks{.changed = {}, .recorded = {}, .ended = [this] { ended = true; }}) {
    app.start();
}

void FleetBench::runSession(const std::function<void()>& between, int maxSteps) {
    // Each step does one thing, in priority order: a deferred step, then one port delivery, then
    // the write-start timer. Only when none of these is due does the clock move, by 1500 ms for a
    // reply timer or 500 ms for a pause, before that timer fires.
    for (int step = 0; step < maxSteps && session.running(); ++step) {
        if (between)
            between();
        fleet.setTime(now);
        if (!deferred.empty()) {
            auto next = std::move(deferred.front());
            deferred.pop_front();
            next();
        } else if (port.pending() > 0) {
            port.deliver();
        } else if (writeStartTimer.isActive()) {
            writeStartTimer.fire();
        } else if (replyTimer.isActive()) {
            now += std::chrono::milliseconds(1500);
            fleet.setTime(now);
            replyTimer.fire();
        } else if (pause.isActive()) {
            now += std::chrono::milliseconds(500);
            fleet.setTime(now);
            pause.fire();
        } else {
            break;
        }
    }
}

} // namespace orvik::test
