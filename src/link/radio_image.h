#pragma once

#include "codeplug/codeplug.h"
#include "codeplug/model_state.h"
#include "codeplug/radio_info.h"
#include "link/radio_image_map.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace orvik {

// The radio's programmable memory as the link moves it, 16 bytes at a time.
using RadioImage = std::array<uint8_t, image_map::kImageSize>;

// Before every read and write the lower half is blanked; the upper half keeps what the
// last transfer left there.
inline void ResetTransferArea(RadioImage& image) {
    const auto blanked = image_map::kBlankedBeforeTransfer;
    std::fill(image.begin() + blanked.first, image.begin() + blanked.end, uint8_t{0xFF});
}

// Record to image before a write. The record's ModelCode and BandCode are first taken
// from the current model and band, as for a save.
void EncodeImage(const ModelState& model, CodePlug& plug, const CompanionSettings& companion,
                 RadioImage& image);

// Image to record after a read. `radioModel` and `radioBand` are the radio's identity as
// the model check left it; the model globals follow them.
void DecodeImage(const RadioImage& image, std::string_view radioModel, int radioBand,
                 CodePlug& plug, CompanionSettings& companion, ModelState& model);

// The fields of the information area; the fields a radio does not report keep their values.
void DecodeRadioInfo(const RadioImage& image, RadioInfo& info);

// A flag the radio shows becomes 1 and stays 1; a read never clears one.
void MergeRadioFlags(const RadioImage& image, std::array<int16_t, 3>& radioFlags);

} // namespace orvik
