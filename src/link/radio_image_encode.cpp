#include "codeplug/models.h"
#include "link/channel_block.h"
#include "link/image_fields.h"
#include "link/radio_image.h"
#include "link/radio_image_map.h"

#include <algorithm>

namespace orvik {
namespace {

using namespace image_map;

std::span<uint8_t> Area(RadioImage& image, std::size_t address, std::size_t width) {
    return std::span<uint8_t>(image).subspan(address, width);
}

std::size_t UsedEntries(int count, int capacity) {
    return static_cast<std::size_t>(std::clamp(count, 0, capacity));
}

void SetChannelBit(RadioImage& image, std::size_t bitmap, int channel) {
    const auto n = static_cast<std::size_t>(channel - 1);
    image[bitmap + n / 8] |= static_cast<uint8_t>(1u << (n % 8));
}

void EncodeChannels(const CodePlug& plug, RadioImage& image) {
    std::fill(image.begin() + kPresentBitmap, image.begin() + kBitmapsEnd, uint8_t{0});
    for (std::size_t i = 0; i < UsedEntries(plug.ChannelCount, kMaxChannels); ++i) {
        const ChannelRecord& ch = plug.Channels[i];
        if (ch.ChannelNumber < 1 || ch.ChannelNumber > kMaxChannels)
            continue;
        const auto base = kBlockSize * static_cast<std::size_t>(ch.ChannelNumber);
        EncodeChannelBlock(ch, ChannelBlock(image.data() + base, kBlockSize));
        SetChannelBit(image, kPresentBitmap, ch.ChannelNumber);
        if (ch.ScanAdd == 1)
            SetChannelBit(image, kScanBitmap, ch.ChannelNumber);
    }
}

void EncodeIdentity(const CodePlug& plug, RadioImage& image) {
    const std::string code = plug.ModelCode.value();
    for (std::size_t i = 0; i < kIdentityModelWidth; ++i)
        image[kIdentityModel + i] = i < code.size() ? static_cast<uint8_t>(code[i]) : 0;
    image[kIdentityBand] = ClampedByte(plug.BandCode);
}

// Every slot is written, used or not: a memory deleted from the document must not live on
// in the radio, and this half of the image is never blanked before a write.
void EncodeDtmfMemories(const CodePlug& plug, RadioImage& image) {
    std::array<const DtmfMemory*, kMaxDtmfMemories> bySlot{};
    for (std::size_t i = 0; i < UsedEntries(plug.DtmfMemoryCount, kMaxDtmfMemories); ++i) {
        const DtmfMemory& m = plug.DtmfMemories[i];
        if (m.MemoryNumber >= 1 && m.MemoryNumber <= kMaxDtmfMemories)
            bySlot[static_cast<std::size_t>(m.MemoryNumber - 1)] = &m;
    }
    for (std::size_t slot = 0; slot < bySlot.size(); ++slot)
        PutDigitString(Area(image, kDtmfMemories + kDigitStringWidth * slot, kDigitStringWidth),
                       bySlot[slot] ? bySlot[slot]->Digits.value() : std::string{});
}

template <class Owner, std::size_t N>
void PutBytes(const Owner& owner, const std::array<ByteField<Owner>, N>& fields,
              RadioImage& image) {
    for (const auto& f : fields)
        image[f.address] = ClampedByte(owner.*f.field);
}

void EncodeFunctionSettings(const CodePlug& plug, const CompanionSettings& companion,
                            RadioImage& image) {
    PutBytes(plug.Dtmf, kDtmfBytes, image);
    for (const auto& s : kDtmfDigitStrings)
        PutDigitString(Area(image, s.address, kDigitStringWidth), (plug.Dtmf.*s.field).value());
    PutDigitString(Area(image, kSelfId, kSelfIdWidth), plug.Dtmf.SelfId.value());

    for (std::size_t k = 0; k < plug.Keys.Key.size(); ++k)
        image[kKeys + k] = ClampedByte(plug.Keys.Key[k]);

    PutBytes(plug.Options, kOptionBytes, image);
    PutBytes(companion, kCompanionBytes, image);
    // A programmed radio always allows the alert; the document's value only limits what the
    // key editor offers.
    image[kAlertAllowed] = 1;

    PutBytes(plug.Scan, kScanBytes, image);
    // Slots hold the channel number minus 1. The radio knows only 0xFF as an empty slot,
    // so the record's empty marker and any other number that names no channel go out as
    // 0xFF.
    for (std::size_t s = 0; s < plug.Scan.PriorityChannels.size(); ++s) {
        const int channel = plug.Scan.PriorityChannels[s];
        image[kPriorityChannels + s] =
            channel >= 1 && channel <= kMaxChannels ? static_cast<uint8_t>(channel - 1) : 0xFF;
    }
}

} // namespace

void EncodeImage(const ModelState& model, CodePlug& plug, const CompanionSettings& companion,
                 RadioImage& image) {
    StoreModelInfo(model, plug);
    EncodeChannels(plug, image);
    EncodeIdentity(plug, image);
    EncodeDtmfMemories(plug, image);
    PutText(Area(image, kMessageLine1, kMessageWidth), plug.MessageLine1.value());
    PutText(Area(image, kMessageLine2, kMessageWidth), plug.MessageLine2.value());
    EncodeFunctionSettings(plug, companion, image);
}

} // namespace orvik
