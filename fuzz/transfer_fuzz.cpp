// The transfer engine against a radio that answers anything, in any pieces, or falls silent:
// every transfer ends within its time-outs, and none reports success unless every block
// went its way.
#include "fuzz_context.h"
#include "fuzz_link.h"
#include "link/packets.h"
#include "link/transfer_engine.h"

#include <cstdlib>
#include <deque>

namespace {

using namespace orvik;
using fuzz::FuzzPort;
using fuzz::FuzzTimer;

bool wasSent(const FuzzPort& port, const std::vector<uint8_t>& head) {
    for (const auto& s : port.sent)
        if (s.size() >= head.size() && std::equal(head.begin(), head.end(), s.begin()))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    std::deque<uint8_t> input(data + 1, data + size);
    fuzz::FuzzApp app;
    auto& ctx = app.ctx;
    ctx.settings.CommPort = "fuzz";
    ctx.doc.working.ChannelCount = 1;
    ctx.doc.working.Channels[0].ChannelNumber = 1;
    ctx.doc.working.Channels[0].RxFrequency.set("43512500");
    // Retries are granted while the radio still has something to say.
    app.prompter.okTo = [&](const std::string& text) {
        return text != ctx.tr(ctx.texts.msg.CheckConnection) || !input.empty();
    };
    FuzzPort port;
    FuzzTimer replyTimer;
    FuzzTimer writeStartTimer;
    std::optional<bool> finished;
    TransferHooks hooks;
    hooks.finished = [&](bool ok) { finished = ok; };
    TransferEngine engine(ctx, port, replyTimer, writeStartTimer, hooks);

    const int kind = data[0] % 3;
    if (kind == 0)
        engine.startRead();
    else if (kind == 1)
        engine.startWrite();
    else
        engine.startRadioInfo(data[0] & 0x80);
    writeStartTimer.expire();

    auto next = [&] {
        const uint8_t b = input.front();
        input.pop_front();
        return b;
    };
    while (!input.empty() && engine.busy()) {
        const uint8_t op = next();
        if (op < 16) {
            replyTimer.expire();
            continue;
        }
        std::vector<uint8_t> piece;
        for (int n = op % 24; n > 0 && !input.empty(); --n)
            piece.push_back(next());
        port.arrive(piece);
    }
    // A silent radio from here on: the time-outs alone must end the transfer.
    for (int i = 0; i < 64 && engine.busy(); ++i)
        replyTimer.expire();
    if (engine.busy() || (kind != 1 && !finished))
        std::abort();
    if (finished.value_or(false) && kind == 0)
        for (int a = 0; a < 928; a += 16)
            if (!wasSent(port, packets::ReadBlock(a)))
                std::abort();
    if (finished.value_or(false) && kind == 1)
        for (int a = 0; a < 928; a += 16)
            if ((a < 432 || a >= 512) && !wasSent(port, {'W', uint8_t(a >> 8), uint8_t(a), 16}))
                std::abort();
    return 0;
}
