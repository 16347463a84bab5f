/*
 * Builds the link bench: the transfer engine's hooks record progress, notes and the outcome in
 * bench fields, and read or write runs a transfer to its end by delivering replies and expiring
 * timers by hand.
 */
#include "support/link_bench.h"

#include "codeplug/models.h"
#include "link/radio_image_map.h"

#include <algorithm>

namespace orvik::test {

LinkBench::LinkBench(radiosim::RadioIdentity identity, radiosim::Faults faults)
    : radio(std::move(identity), faults),
      engine(app.ctx, port, replyTimer, writeStartTimer,
             TransferHooks{
                 .closeEditors = {},
                 .validateEditors = {},
                 .openProgress = [this](int kind) { progressOpened.push_back(kind); },
                 .setProgress = [this](int p) { progress.push_back(p); },
                 .closeProgress = [this] { ++progressClosed; },
                 .documentReplaced = [this] { ++documentReplaced; },
                 .showRadioInfo = [this] { ++radioInfoShown; },
                 .finished = [this](bool ok) { finished = ok; },
                 .trace = {},
                 .note = [this](const std::string& text) { notes.push_back(text); },
             }) {
    app.start();
}

void LinkBench::pump() {
    // Capped at 100000 deliveries so that a radio which keeps answering cannot hang the test.
    for (int guard = 0; port.pending() > 0 && guard < 100000; ++guard)
        port.deliver();
}

void LinkBench::run(int maxTimeouts) {
    // The write-start timer fires first to open the transfer. After that, each round drains
    // replies and, if the transfer is still unfinished, expires the reply timer, at most
    // maxTimeouts times.
    writeStartTimer.fire();
    for (int i = 0; i < maxTimeouts && !finished; ++i) {
        pump();
        if (!finished)
            replyTimer.fire();
    }
}

bool LinkBench::read() {
    finished.reset();
    engine.startRead();
    run();
    // A transfer that never reported its end within the time-outs counts as failed.
    return finished.value_or(false);
}

bool LinkBench::write() {
    finished.reset();
    engine.startWrite();
    run();
    return finished.value_or(false);
}

void LinkBench::loadRadioWith(CodePlug plug, CompanionSettings companion) {
    radio.memory() = RadioMemoryHolding(std::move(plug), companion, radio.memory());
}

RadioImage RadioMemoryHolding(CodePlug plug, CompanionSettings companion, RadioImage memory) {
    RadioImage image = memory;
    ResetTransferArea(image);
    ModelState model;
    ApplyModelInfo(model, plug);
    EncodeImage(model, plug, companion, image);
    // Only the write ranges of the freshly encoded image are copied, so every other byte keeps
    // what `memory` held, which is erased 0xFF by default.
    for (const auto& range : image_map::kWriteRanges)
        std::copy(image.begin() + range.first, image.begin() + range.end,
                  memory.begin() + range.first);
    return memory;
}

} // namespace orvik::test
