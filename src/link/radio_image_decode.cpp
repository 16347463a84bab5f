/*
 * Turns the image a read brought in into the document's record, the companion settings and the
 * model state; it reverses the byte layout the encoder writes. DecodeImage fills the channels from
 * the present bitmap, sets the radio's identity and lets the model state follow it, then reads the
 * autodial memories, the two message lines and the one-byte and digit-string settings through the
 * image map's field tables. The channel and memory counts restart from zero on each call, so slots
 * beyond the new counts keep whatever they held before.
 */
#include "codeplug/models.h"
#include "link/channel_block.h"
#include "link/image_fields.h"
#include "link/radio_image.h"
#include "link/radio_image_map.h"

namespace orvik {
namespace {

using namespace image_map;

std::span<const uint8_t> Area(const RadioImage& image, std::size_t address, std::size_t width) {
    return std::span<const uint8_t>(image).subspan(address, width);
}

// Channel N is bit (N-1) % 8 of byte (N-1) / 8; for channel 11, n is 10, so this reads bit 2 of
// bitmap + 1.
bool ChannelBit(const RadioImage& image, std::size_t bitmap, int channel) {
    const auto n = static_cast<std::size_t>(channel - 1);
    return (image[bitmap + n / 8] >> (n % 8) & 1) != 0;
}

// Entries are taken in channel order, so the record comes out sorted. Fields the image
// does not carry keep what the entry slot held.
void DecodeChannels(const RadioImage& image, CodePlug& plug) {
    plug.ChannelCount = 0;
    for (int n = 1; n <= kMaxChannels; ++n) {
        if (!ChannelBit(image, kPresentBitmap, n))
            continue;
        // The slot is the next free one, not the channel number, so channels 2 and 5 land in slots
        // 0 and 1.
        ChannelRecord& ch = plug.Channels[static_cast<std::size_t>(plug.ChannelCount)];
        const auto base = kBlockSize * static_cast<std::size_t>(n);
        // A block that does not decode is skipped, and the count is not raised, so the next
        // present channel reuses this slot.
        if (!DecodeChannelBlock(ConstChannelBlock(image.data() + base, kBlockSize), ch))
            continue;
        ch.ChannelNumber = static_cast<int16_t>(n);
        ch.InUse = 1;
        ch.ScanAdd = ChannelBit(image, kScanBitmap, n) ? 1 : 0;
        ++plug.ChannelCount;
    }
}

// Memory numbers keep their slot numbers from the image, so gaps survive: a lone memory in slot 7
// becomes one entry with MemoryNumber 7.
void DecodeDtmfMemories(const RadioImage& image, CodePlug& plug) {
    plug.DtmfMemoryCount = 0;
    for (int m = 1; m <= kMaxDtmfMemories; ++m) {
        const auto address = kDtmfMemories + kDigitStringWidth * static_cast<std::size_t>(m - 1);
        const std::string digits = DigitStringIn(Area(image, address, kDigitStringWidth));
        if (digits.empty())
            continue;
        DtmfMemory& entry = plug.DtmfMemories[static_cast<std::size_t>(plug.DtmfMemoryCount++)];
        entry.MemoryNumber = static_cast<int16_t>(m);
        entry.Digits.set(digits);
    }
}

template <class Owner, std::size_t N>
void TakeBytes(const RadioImage& image, const std::array<ByteField<Owner>, N>& fields,
               Owner& owner) {
    for (const auto& f : fields) {
        const uint8_t b = image[f.address];
        // A byte above the field's limit takes its replacement; a blanked 0xFF time-out timer,
        // limit 40, becomes 4.
        owner.*f.field = b > f.highest ? f.replacement : b;
    }
}

void DecodeFunctionSettings(const RadioImage& image, CodePlug& plug, CompanionSettings& companion) {
    TakeBytes(image, kDtmfBytes, plug.Dtmf);
    for (const auto& s : kDtmfDigitStrings)
        (plug.Dtmf.*s.field).set(DigitStringIn(Area(image, s.address, kDigitStringWidth)));
    plug.Dtmf.SelfId.set(DigitStringIn(Area(image, kSelfId, kSelfIdWidth)));

    for (std::size_t k = 0; k < plug.Keys.Key.size(); ++k) {
        const uint8_t b = image[kKeys + k];
        // Key codes above 15 come out as 255.
        plug.Keys.Key[k] = b > 15 ? 255 : b;
    }

    TakeBytes(image, kOptionBytes, plug.Options);
    TakeBytes(image, kCompanionBytes, companion);
    TakeBytes(image, kScanBytes, plug.Scan);
    // A slot beyond the sixteen channels is empty, and becomes the record's own empty
    // marker: a read of what a write sent is then the document that was written.
    for (std::size_t s = 0; s < plug.Scan.PriorityChannels.size(); ++s) {
        const uint8_t b = image[kPriorityChannels + s];
        // Bytes hold the channel number minus 1, so byte 3 becomes channel 4 and 0xFF becomes the
        // empty marker.
        plug.Scan.PriorityChannels[s] = static_cast<int16_t>(b > 16 ? kNoPriorityChannel : b + 1);
    }
}

} // namespace

void DecodeImage(const RadioImage& image, std::string_view radioModel, int radioBand,
                 CodePlug& plug, CompanionSettings& companion, ModelState& model) {
    DecodeChannels(image, plug);
    // The identity comes from the model check, not from the image's echo bytes, and it is set
    // before ApplyModelInfo, which reads it.
    plug.ModelCode.set(radioModel);
    plug.BandCode = static_cast<int16_t>(radioBand);
    ApplyModelInfo(model, plug);
    DecodeDtmfMemories(image, plug);
    plug.MessageLine1.set(TextIn(Area(image, kMessageLine1, kMessageWidth), false));
    plug.MessageLine2.set(TextIn(Area(image, kMessageLine2, kMessageWidth), false));
    DecodeFunctionSettings(image, plug, companion);
}

} // namespace orvik
