#pragma once

#include "link/radio_image.h"
#include "link/transfer_engine.h"
#include "radiosim/virtual_radio_port.h"
#include "support/manual_timer.h"
#include "support/test_context.h"

#include <optional>
#include <vector>

namespace orvik::test {

// The transfer engine wired to a virtual radio in the same process, on a clock the test
// moves: replies flow when pumped, and time moves on only when nothing else happens.
struct LinkBench {
    explicit LinkBench(radiosim::RadioIdentity identity = {}, radiosim::Faults faults = {});

    TestApp app;
    AppContext& ctx = app.ctx;
    radiosim::VirtualRadio radio;
    radiosim::VirtualRadioPort port{radio};
    ManualTimer replyTimer;
    ManualTimer writeStartTimer;

    std::vector<int> progress;
    std::vector<int> progressOpened;
    int progressClosed = 0;
    int documentReplaced = 0;
    int radioInfoShown = 0;
    std::optional<bool> finished;
    std::vector<std::string> notes; // what the trace says beside the frames
    TransferEngine engine;

    // Delivers every reply until the radio has nothing more to say.
    void pump();
    // Runs the transfer to its end, letting reply timers expire whenever the line is quiet.
    void run(int maxTimeouts = 20);
    bool read();
    bool write();
    // Loads the radio with `plug` as a write from this program would leave it.
    void loadRadioWith(CodePlug plug, CompanionSettings companion = {});
};

// `memory` with the blocks a write of `plug` from this program would leave in a radio.
RadioImage RadioMemoryHolding(
    CodePlug plug, CompanionSettings companion = {}, RadioImage memory = [] {
        RadioImage erased;
        erased.fill(0xFF);
        return erased;
    }());

} // namespace orvik::test
