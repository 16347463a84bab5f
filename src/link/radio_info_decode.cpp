/*
 * Copies the information area and the flag byte of a radio image into the radio information and
 * the flags kept across reads.
 */
#include "link/image_fields.h"
#include "link/radio_image.h"
#include "link/radio_image_map.h"

namespace orvik {
namespace {

using namespace image_map;

template <std::size_t N>
void TakeText(const RadioImage& image, std::size_t address, FixedText<N>& field) {
    field.set(TextIn(std::span<const uint8_t>(image).subspan(address, N), true));
}

} // namespace

void DecodeRadioInfo(const RadioImage& image, RadioInfo& info) {
    TakeText(image, kManufactureCode, info.ManufactureCode);
    TakeText(image, kUserCode, info.UserCode);
    TakeText(image, kInfoModelCode, info.InfoModelCode);
    info.InfoBand = image[kInfoBand];
    TakeText(image, kSerialNumber, info.SerialNumber);
    TakeText(image, kProductionDate, info.ProductionDate);
    TakeText(image, kInfoAreaCode, info.InfoAreaCode);
    // This is set on every call, whatever the image holds.
    info.ReadFromRadio = true;
}

void MergeRadioFlags(const RadioImage& image, std::array<int16_t, 3>& radioFlags) {
    // Only the low three bits count; a flag byte of 0b101 sets flags 0 and 2 and leaves flag 1 as
    // it was.
    for (std::size_t bit = 0; bit < radioFlags.size(); ++bit)
        if (image[kRadioFlags] >> bit & 1)
            radioFlags[bit] = 1;
}

} // namespace orvik
