#pragma once

#include "codeplug/codeplug.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Where each setting lives in the radio image. Multi-byte numbers are big-endian; a digit
// string is one byte per hexadecimal digit, 0xFF after the last.
namespace orvik::image_map {

inline constexpr std::size_t kBlockSize = 16;
// Channel N (1..16) is the block at 16 x N.
inline constexpr std::size_t kChannelBlocks = 16;
inline constexpr std::size_t kPresentBitmap = 272; // channel N: bit (N-1) % 8 of byte (N-1) / 8
inline constexpr std::size_t kScanBitmap = 288;
inline constexpr std::size_t kBitmapsEnd = 304;
inline constexpr std::size_t kPriority = 320;
inline constexpr std::size_t kAlertAllowed = 328;
inline constexpr std::size_t kKeys = 336;
inline constexpr std::size_t kPriorityChannels = 344; // channel number minus 1
inline constexpr std::size_t kMessageLine1 = 352;
inline constexpr std::size_t kMessageLine2 = 384;
inline constexpr std::size_t kMessageWidth = 32;
inline constexpr std::size_t kIdentityModel = 417;
inline constexpr std::size_t kIdentityModelWidth = 5;
inline constexpr std::size_t kIdentityBand = 422;
inline constexpr std::size_t kRadioFlags = 432;
inline constexpr std::size_t kDtmfMemories = 512; // memory M at 512 + 16 x (M-1)
inline constexpr std::size_t kDigitStringWidth = 16;
inline constexpr std::size_t kSelfId = 912;
inline constexpr std::size_t kSelfIdWidth = 10;

// Radio information area.
inline constexpr std::size_t kInfoModelCode = 433;
inline constexpr std::size_t kInfoBand = 438;
inline constexpr std::size_t kInfoAreaCode = 440;
inline constexpr std::size_t kSerialNumber = 448;
inline constexpr std::size_t kProductionDate = 464;
inline constexpr std::size_t kManufactureCode = 480;
inline constexpr std::size_t kUserCode = 488;

// One Integer setting kept in one byte. A read replaces a value above `highest` by
// `replacement`; a write clamps into the byte.
template <class Owner> struct ByteField {
    std::size_t address;
    int16_t Owner::*field;
    int16_t highest = 255;
    int16_t replacement = 0;
};

inline constexpr auto kOptionBytes = std::to_array<ByteField<OptionalFeatures>>({
    {304, &OptionalFeatures::TimeOutTimer, 40, 4},
    {305, &OptionalFeatures::TotWarningTime, 10, 0},
    {306, &OptionalFeatures::VoicePrompt, 3, 0},
    {307, &OptionalFeatures::CallResponse, 4, 0},
    {308, &OptionalFeatures::SquelchLevel, 9, 4},
    {309, &OptionalFeatures::BatterySave, 3, 0},
    {310, &OptionalFeatures::Beep, 1, 1},
    {311, &OptionalFeatures::CancelOperation, 1, 0},
    {312, &OptionalFeatures::FrequencyShow, 1, 0},
    {313, &OptionalFeatures::VoxFunction, 1, 0},
    {314, &OptionalFeatures::VoxLevel, 9, 4},
    {315, &OptionalFeatures::VoxDelayTime, 27, 1},
    {316, &OptionalFeatures::VoxProceedTone, 1, 0},
    {317, &OptionalFeatures::Compander, 1, 0},
    {318, &OptionalFeatures::CloneMode, 1, 0},
    {319, &OptionalFeatures::SquelchTailNoSignalling},
    {327, &OptionalFeatures::MicNoiseReduction, 2, 1},
    {330, &OptionalFeatures::TailEliminationType, 3, 0},
    // The transfer puts the radio's own value here before a write goes out.
    {331, &OptionalFeatures::ResetAllowed, 1, 1},
});

inline constexpr auto kCompanionBytes = std::to_array<ByteField<CompanionSettings>>({
    {kAlertAllowed, &CompanionSettings::AlertAllowed, 1, 0},
    {329, &CompanionSettings::FunctionAllowed, 1, 0},
    {332, &CompanionSettings::BandExtension, 1, 0},
});

inline constexpr auto kScanBytes = std::to_array<ByteField<ScanSettings>>({
    {kPriority, &ScanSettings::Priority, 2, 0},
    {322, &ScanSettings::LookBackTimeA},
    {323, &ScanSettings::LookBackTimeB},
    {324, &ScanSettings::RevertChannel},
    {325, &ScanSettings::DropoutDelayTime},
    {326, &ScanSettings::TxDwellTime},
});

inline constexpr auto kDtmfBytes = std::to_array<ByteField<DtmfSettings>>({
    {896, &DtmfSettings::DtmfSpeed},
    {897, &DtmfSettings::FirstDigitDelay},
    {898, &DtmfSettings::DCodeAssignment},
    {899, &DtmfSettings::AutoResetTimer},
    {900, &DtmfSettings::DtmfSideTone},
    {901, &DtmfSettings::FirstDigitTime},
    {902, &DtmfSettings::StarHashTone},
    {903, &DtmfSettings::DecodingResponse},
    {904, &DtmfSettings::GroupCode},
});

struct DigitStringField {
    std::size_t address;
    FixedText<16> DtmfSettings::*field;
};

inline constexpr auto kDtmfDigitStrings = std::to_array<DigitStringField>({
    {768, &DtmfSettings::StunCode},
    {784, &DtmfSettings::KillCode},
    {864, &DtmfSettings::BeginOfTxDtmf},
    {880, &DtmfSettings::EndOfTxDtmf},
});

} // namespace orvik::image_map
