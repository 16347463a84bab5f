/*
 * Builds the demo radio image. It starts from the coded defaults with model RM40A and band 2, then
 * adds four in-use channels and two message lines. This plug is encoded into a RadioImage that
 * begins all 0xFF and copied to the start of the memory. Offsets 416 to 511 are then reset to
 * 0xFF, and the information texts are written there.
 */
#include "radiosim/demo_memory.h"

#include "codeplug/defaults.h"
#include "codeplug/models.h"
#include "link/radio_image.h"

#include <algorithm>
#include <string_view>

namespace orvik::radiosim {
namespace {

struct DemoChannel {
    const char* rx;
    const char* tx;
    const char* rxTone;
    const char* txTone;
};

// Each row gives the receive frequency, transmit frequency, receive tone and transmit tone as
// text, in that order.
constexpr DemoChannel kChannels[] = {
    {"43512500", "43512500", "FFFF", "FFFF"},
    {"44600625", "44600625", "0108", "0108"},
    {"46256250", "46756250", "0201", "0201"},
    {"40975000", "FFFFFFFF", "FFFF", "FFFF"},
};

void putText(Memory& m, std::size_t at, std::string_view text) {
    std::copy(text.begin(), text.end(), m.begin() + static_cast<std::ptrdiff_t>(at));
    // The terminating zero takes the byte just after the text, so a field needs room for the text
    // plus one.
    m[at + text.size()] = 0;
}

} // namespace

Memory DemoMemory() {
    CodePlug plug;
    ApplyCodedDefaults(plug);
    plug.ModelCode.set("RM40A");
    plug.BandCode = 2;
    for (const auto& c : kChannels) {
        auto& ch = plug.Channels[plug.ChannelCount];
        // ChannelCount is both the slot used and, after the increment, the channel's number, so
        // channels are numbered 1 to 4.
        ch.ChannelNumber = static_cast<int16_t>(++plug.ChannelCount);
        ch.InUse = 1;
        ch.RxFrequency.set(c.rx);
        ch.TxFrequency.set(c.tx);
        ch.RxTone.set(c.rxTone);
        ch.TxTone.set(c.txTone);
        ch.TxPower = 1;
        ch.ChannelSpacing = 1;
        ch.ScanAdd = 1;
    }
    plug.MessageLine1.set("ORVIK DEMO");
    plug.MessageLine2.set("VIRTUAL RADIO");

    RadioImage image;
    // Any byte the encoding does not set stays 0xFF.
    image.fill(0xFF);
    ModelState model;
    ApplyModelInfo(model, plug);
    EncodeImage(model, plug, CompanionSettings{1, 0, 0}, image);
    image[331] = 1;

    Memory m;
    std::copy(image.begin(), image.end(), m.begin());
    // After this fill and the texts, the last text, "001A" at 488, ends with its zero at 492. So
    // offsets 493 to 511 stay 0xFF.
    std::fill(m.begin() + 416, m.begin() + 512, uint8_t{0xFF});
    putText(m, 433, "RM40A");
    m[438] = 2;
    putText(m, 440, "0086");
    putText(m, 448, "DEMO000000000001");
    putText(m, 464, "2026-01-15");
    putText(m, 480, "01-1-E-1");
    putText(m, 488, "001A");
    return m;
}

} // namespace orvik::radiosim
