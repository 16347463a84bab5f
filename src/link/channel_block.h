#pragma once

#include "codeplug/codeplug.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orvik {

// A channel's 16 bytes. The encoder is handed only its own block, so no value a record
// holds can spill into a neighbour.
//
//  byte   bits  field                 values
//  -----  ----  --------------------  ---------------------------------------------------
//   0-3    all  RX frequency          Hz, big-endian; 0xFFFFFFFF none (no channel)
//   4-7    all  TX frequency          Hz, big-endian; 0xFFFFFFFF none
//   8-9    all  RX tone               the 4-digit tone code as hexadecimal, big-endian
//                                     ("0108" is 01 08); 0xFFFF none
//  10-11   all  TX tone               as the RX tone
//   12     7    (0)
//   12     6    channel spacing       ChannelSpacing
//   12     5    talk around           TalkAround
//   12     4    reverse               Reverse
//   12     3    (0)
//   12     2    TX power              TxPower
//   12     1-0  busy lockout          BusyLockout 0..3; a read takes 3 as 2
//   13     7-6  (0)
//   13     5    call 2 set            Call2 > 0
//   13     4    call 1 set            Call1 > 0
//   13     3    call relation         CallRelation: 0 and, 1 or
//   13     2    DTMF signalling       OptSignal == 1 (FleetSync has no bit)
//   13     1-0  PTT ID                PttId 0..3
//   14     7-4  call 2                Call2 - 1 (0 when unset)
//   14     3-0  call 1                Call1 - 1 (0 when unset)
//   15     all  (left alone)          neither encoded nor decoded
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
