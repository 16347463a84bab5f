#pragma once

#include "link/fleet_session.h"
#include "link/transfer_engine.h"
#include "link/write_run.h"
#include "radiosim/virtual_fleet.h"
#include "radiosim/virtual_radio_port.h"
#include "support/manual_timer.h"
#include "support/test_context.h"

#include <deque>
#include <functional>
#include <vector>

namespace orvik::test {

// A group write on radios that take turns on one in-process cable, on a clock the bench
// moves: each expired reply timer is 1.5 s of the fleet's time, each pause its own length.
struct FleetBench {
    FleetBench(std::vector<radiosim::VirtualRadio> radios);

    TestApp app;
    AppContext& ctx = app.ctx;
    radiosim::VirtualFleet fleet;
    radiosim::VirtualRadioPort port{fleet};
    ManualTimer replyTimer, writeStartTimer, pause;
    std::deque<std::function<void()>> deferred;
    std::vector<std::string> notes;
    std::chrono::milliseconds now{0};
    TransferEngine engine;
    WriteRun run;
    FleetSession session;
    bool ended = false;

    // Runs the session until it ends or nothing is left to happen; `between` runs before
    // each step and may stop the session.
    void runSession(const std::function<void()>& between = {}, int maxSteps = 200000);
};

} // namespace orvik::test
