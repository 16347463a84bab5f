#pragma once

#include "link/fleet_session.h"

#include <functional>

namespace orvik {

struct AppContext;
struct CliOptions;
class TransferEngine;
class WriteRun;
class ReplyTimer;

// What `write-group` borrows from the program: the engine and the write run on the port,
// two spare timers, and the event loop.
struct WriteGroupRig {
    TransferEngine& engine;
    WriteRun& run;
    ReplyTimer& pause;               // between two checks that a programmed radio is still there
    ReplyTimer& tick;                // looks whether a stop was asked for
    std::function<bool()> stopAsked; // Ctrl+C, SIGTERM or SIGHUP came
    WriteRun::Defer defer;
    std::function<void()> runLoop; // returns once quitLoop was called
    std::function<void()> quitLoop;
    std::function<void(const std::string&)> print;
    std::function<void(const std::string&)> status; // where the user waits; empty: nowhere
    std::function<void(const std::string&)> note;   // --trace: what the frames do not show
    // The engine's finished hook hands every transfer's end to this session while it runs.
    FleetSession*& session;
};

// Writes the open document into one radio after another until --count radios are done or
// a stop signal ends the session after the radio in hand. One line per radio, a summary, and the
// exit status: 0 when every radio taken was written (and verified when asked), 1 otherwise.
int WriteGroupCommand(AppContext& ctx, const CliOptions& opts, const WriteGroupRig& rig);

} // namespace orvik
