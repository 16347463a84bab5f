/*
 * Converts a channel record to and from the radio's 15-byte channel block: bytes 0–7 hold RX and
 * TX frequencies in Hz, big-endian; bytes 8–11 the RX and TX tone bits; byte 12 spacing,
 * talk-around, reverse, power and busy lockout; byte 13 call, signalling and PTT ID flags; byte 14
 * the two call numbers as nibbles. The record keeps frequencies as eight-digit text in tens of Hz
 * and tones as four-digit hexadecimal text.
 */
#include "link/channel_block.h"

#include "link/image_fields.h"
#include "platform/hex_text.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace orvik {
namespace {

constexpr uint32_t kNoFrequency = 0xFFFFFFFF;
// Eight digits of 10 Hz; anything from here up cannot be held in the record.
constexpr uint32_t kFrequencyLimitHz = 1'000'000'000;
constexpr uint16_t kNoTone = 0xFFFF;

// A stored frequency in Hz. Anything but one to eight decimal digits ("FFFFFFFF", an empty
// or garbled text) is no frequency: better none than a transmitter on a made-up one.
uint32_t HzOfStored(std::string_view stored) {
    if (stored.empty() || stored.size() > 8)
        return kNoFrequency;
    uint32_t tens = 0;
    for (const char c : stored) {
        if (c < '0' || c > '9')
            return kNoFrequency;
        tens = tens * 10 + static_cast<uint32_t>(c - '0');
    }
    // Eight digits reach at most 999,999,990 Hz, so this never overflows; "43512500" gives
    // 435,125,000 Hz.
    return tens * 10;
}

std::optional<std::string> StoredOfHz(uint32_t hz) {
    // The no-frequency marker 0xFFFFFFFF lies above the limit, so it also yields no text.
    if (hz >= kFrequencyLimitHz)
        return std::nullopt;
    char digits[12];
    // Any units digit below 10 Hz is dropped: 435,125,007 Hz becomes "43512500".
    std::snprintf(digits, sizeof digits, "%08u", static_cast<unsigned>(hz / 10));
    return std::string(digits);
}

// A code that is not four hexadecimal digits goes out as no tone.
uint16_t ToneBits(std::string_view code) {
    if (code.size() != 4)
        return kNoTone;
    uint16_t bits = 0;
    for (const char c : code) {
        const int v = HexDigitValue(c);
        if (v < 0)
            return kNoTone;
        // "0885" accumulates to 0x0885, one nibble per character, most significant first.
        bits = static_cast<uint16_t>(bits << 4 | v);
    }
    return bits;
}

std::string ToneCode(uint8_t high, uint8_t low) {
    return HexText(static_cast<uint32_t>(high << 8 | low), 4);
}

// Writes the low `width` bytes of value, most significant first; with width 2 only the low 16 bits
// go out.
void PutBigEndian(ChannelBlock block, std::size_t at, uint32_t value, int width) {
    for (int i = 0; i < width; ++i)
        block[at + static_cast<std::size_t>(i)] =
            static_cast<uint8_t>(value >> (8 * (width - 1 - i)));
}

uint32_t BigEndianAt(ConstChannelBlock block, std::size_t at) {
    uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = v << 8 | block[at + i];
    return v;
}

int Bit(int value) {
    return std::clamp(value, 0, 1);
}

} // namespace

void EncodeChannelBlock(const ChannelRecord& ch, ChannelBlock block) {
    PutBigEndian(block, 0, HzOfStored(ch.RxFrequency.value()), 4);
    PutBigEndian(block, 4, HzOfStored(ch.TxFrequency.value()), 4);
    PutBigEndian(block, 8, ToneBits(ch.RxTone.value()), 2);
    PutBigEndian(block, 10, ToneBits(ch.TxTone.value()), 2);

    // Each single-bit field is clamped to 0 or 1 so an out-of-range value cannot spill into a
    // neighbouring bit; busy lockout keeps its two low bits.
    block[12] = static_cast<uint8_t>(Bit(ch.ChannelSpacing) << 6 | Bit(ch.TalkAround) << 5 |
                                     Bit(ch.Reverse) << 4 | Bit(ch.TxPower) << 2 |
                                     std::clamp<int>(ch.BusyLockout, 0, 3));

    // Only DTMF has a bit of its own; FleetSync has none, and any other value would run
    // into the call bits.
    const int call1 = std::clamp<int>(ch.Call1, 0, 16);
    // Clamping to 16 keeps each number minus one within a nibble: 16 is stored as 15, and 0 clears
    // the presence bit and leaves the nibble at 0.
    const int call2 = std::clamp<int>(ch.Call2, 0, 16);
    block[13] =
        static_cast<uint8_t>((call2 > 0) << 5 | (call1 > 0) << 4 | Bit(ch.CallRelation) << 3 |
                             (ch.OptSignal == 1) << 2 | std::clamp<int>(ch.PttId, 0, 3));
    // Call 2 goes in the high nibble and call 1 in the low nibble.
    block[14] = static_cast<uint8_t>(std::max(call2 - 1, 0) << 4 | std::max(call1 - 1, 0));
}

std::vector<std::string> UnsendableFrequencies(const ChannelRecord& channel) {
    std::vector<std::string> fields;
    const std::pair<const char*, std::string> stored[] = {{"RX", channel.RxFrequency.value()},
                                                          {"TX", channel.TxFrequency.value()}};
    for (const auto& [field, text] : stored)
        if (!text.empty() && text != "FFFFFFFF" && HzOfStored(text) == kNoFrequency)
            fields.push_back(field);
    return fields;
}

bool DecodeChannelBlock(ConstChannelBlock block, ChannelRecord& ch) {
    const auto rx = StoredOfHz(BigEndianAt(block, 0));
    // Returning before any field is set leaves the record untouched when the block has no valid RX
    // frequency.
    if (!rx)
        return false;
    ch.RxFrequency.set(*rx);
    // A missing TX frequency is recorded as "FFFFFFFF" rather than rejecting the block.
    ch.TxFrequency.set(StoredOfHz(BigEndianAt(block, 4)).value_or("FFFFFFFF"));
    ch.RxTone.set(ToneCode(block[8], block[9]));
    ch.TxTone.set(ToneCode(block[10], block[11]));

    const uint8_t b12 = block[12];
    ch.ChannelSpacing = b12 >> 6 & 1;
    ch.TalkAround = b12 >> 5 & 1;
    ch.Reverse = b12 >> 4 & 1;
    ch.TxPower = b12 >> 2 & 1;
    // A stored busy lockout of 3 reads back as 2.
    ch.BusyLockout = static_cast<int16_t>(std::min(b12 & 3, 2));

    const uint8_t b13 = block[13];
    ch.PttId = b13 & 3;
    ch.OptSignal = b13 >> 2 & 1;
    ch.CallRelation = b13 >> 3 & 1;
    // The nibble is read only when its presence bit is set, and one is added back, undoing the
    // encoding: nibble 15 gives call 16.
    ch.Call1 = static_cast<int16_t>((b13 >> 4 & 1) ? (block[14] & 0x0F) + 1 : 0);
    ch.Call2 = static_cast<int16_t>((b13 >> 5 & 1) ? (block[14] >> 4) + 1 : 0);
    return true;
}

} // namespace orvik
