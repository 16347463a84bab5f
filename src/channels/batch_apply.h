#pragma once

#include "channels/batch_items.h"

#include <functional>
#include <string>
#include <string_view>

namespace orvik {

struct ChannelScope;

enum class TxMode { SameAsRx, Offset, OwnStart };

// What the batch dialog's controls hold. Texts are as typed; ApplyBatch brings the ones
// of the active items into shape first, as leaving their boxes would.
struct BatchSettings {
    bool allChannels = true;
    std::string fromChannel = "1", toChannel = "16";
    bool clearOutside = false;

    std::string rxStart, rxStep = "0";
    bool rxDecrement = false;

    TxMode txMode = TxMode::SameAsRx;
    std::string txOffset = "0.00000";
    bool offsetMinus = false;
    std::string txStart, txStep = "0";
    bool txDecrement = false;

    int decodeStart = 0; // index in the tone choice list, 0 = none
    std::string decodeInterval = "0";
    bool decodeDecrement = false, decodeRandom = false;
    int encodeStart = 0;
    std::string encodeInterval = "0";
    bool encodeDecrement = false, encodeRandom = false, encodeSameAsDecode = true;

    int txPower = 0, pttId = 0, spacing = 0, busyLockout = 0; // list indexes
    bool scanAdd = false, talkAround = false, reverse = false;
};

// A channel number box after each change: above 16 is 16, below 1 or no number is 1,
// otherwise the whole part.
std::string RangeChannelText(std::string_view text);
// A step box while it is typed: above 1000 becomes "1000".
std::string CapStepText(std::string_view text);
// The plain decimal text of the value, or "0" when it is no number.
std::string StepData(std::string_view text);
// The text if it is a number, else `fallback`.
std::string DefaultData(std::string_view text, std::string_view fallback);
// The channel range c..e of the settings, a backwards range turned round.
std::pair<int, int> BatchRange(const BatchSettings& s);

// Applies the active items to the channels of the range, silently clamping every
// frequency into the band. Records outside the range go first when asked. An empty
// position gets a channel only through the RX item. Reverse and talk around exclude each
// other on every channel, and a channel without a TX frequency gets no reverse. `random`
// gives numbers in [0, 1) for the random tones. The open channel windows redraw after.
void ApplyBatch(const ChannelScope& ctx, const BatchItems& items, BatchSettings& s,
                const std::function<double()>& random);

} // namespace orvik
