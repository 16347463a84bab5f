/*
 * Helpers for the image tests. They build the blank image a write starts from and make channel
 * records and append them to a plug. They also decode an image into a plug, companion settings and
 * model state together, and list the addresses where two images differ.
 */
#pragma once

#include "link/radio_image.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace orvik::test {

// The image as a write finds it at the start of a run: zero, lower half blanked.
inline RadioImage WriteStartImage() {
    RadioImage image{};
    ResetTransferArea(image);
    return image;
}

// Marks the channel in use. The transmit frequency and both tones are the all-F text unless the
// caller passes a transmit frequency.
inline ChannelRecord Channel(int number, std::string_view rx, std::string_view tx = "FFFFFFFF") {
    ChannelRecord ch;
    ch.ChannelNumber = static_cast<int16_t>(number);
    ch.InUse = 1;
    ch.RxFrequency.set(rx);
    ch.TxFrequency.set(tx);
    ch.RxTone.set("FFFF");
    ch.TxTone.set("FFFF");
    return ch;
}

inline void AddChannel(CodePlug& plug, const ChannelRecord& ch) {
    // Writes into the slot at ChannelCount and then raises the count, so the caller must keep
    // ChannelCount below the size of Channels.
    plug.Channels[static_cast<std::size_t>(plug.ChannelCount++)] = ch;
}

struct Decoded {
    CodePlug plug;
    CompanionSettings companion;
    ModelState model;
};

inline Decoded DecodeInto(const RadioImage& image, CodePlug start = {},
                          std::string_view radioModel = "RM40A", int radioBand = 2) {
    // The decode fills d.plug on top of start, so the fields the image does not hold keep the
    // caller's values.
    Decoded d{std::move(start), {}, {}};
    DecodeImage(image, radioModel, radioBand, d.plug, d.companion, d.model);
    return d;
}

inline std::vector<std::size_t> ChangedAddresses(const RadioImage& before,
                                                 const RadioImage& after) {
    std::vector<std::size_t> changed;
    // Gives the differing addresses in rising order. The loop runs over before's size, and both
    // arguments are the same fixed-size RadioImage.
    for (std::size_t a = 0; a < before.size(); ++a)
        if (before[a] != after[a])
            changed.push_back(a);
    return changed;
}

} // namespace orvik::test
