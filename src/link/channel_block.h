#pragma once

#include "codeplug/codeplug.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orvik {

// A channel's 16 bytes. The encoder is handed only its own block, so no value a record
// holds can spill into a neighbour.
using ChannelBlock = std::span<uint8_t, 16>;
using ConstChannelBlock = std::span<const uint8_t, 16>;

// Every value is forced into its byte or bit field; byte 15 is left alone.
void EncodeChannelBlock(const ChannelRecord& channel, ChannelBlock block);

// The channel's frequency fields ("RX", "TX") whose stored text is neither none nor a
// frequency: the encoder would send them as no frequency, so the radio would lack the channel
// or its transmitter.
std::vector<std::string> UnsendableFrequencies(const ChannelRecord& channel);

// Fills the fields the block carries, or returns false without touching `channel` when the
// block holds no receive frequency (such a channel does not exist).
bool DecodeChannelBlock(ConstChannelBlock block, ChannelRecord& channel);

} // namespace orvik
