#pragma once

#include "codeplug/codeplug.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The radio image: 1024 bytes, moved 16 at a time. Addresses are decimal as everywhere in
// the code, with the hexadecimal beside them. R: a read brings it in; W: a write sends it;
// I: the radio-information read brings it in. Before every read and write 0..511 is blanked
// to 0xFF; 512..1023 keeps what the last transfer left there.
//
//  first  last    hex          size  area                                            moved
//  -----  ----    -----------  ----  ----------------------------------------------  -----
//      0    15    000-00F        16  not used: a write sends 0xFF                    R W
//     16   271    010-10F       256  channels 1..16, 16 bytes each, channel N at     R W
//                                    16 x N (layout: link/channel_block.h)
//    272   287    110-11F        16  channel list: channel N is bit (N-1) % 8 of     R W
//                                    byte 272 + (N-1) / 8; 274..287 sent as 0
//    288   303    120-12F        16  scan add list, as the channel list              R W
//    304   319    130-13F        16  function setup, one byte each (kOptionBytes)    R W
//    320   320    140             1  scan priority                                   R W
//    321   321    141             1  not used: 0xFF                                  R W
//    322   326    142-146         5  scan times, revert channel (kScanBytes)         R W
//    327   327    147             1  mic noise reduction                             R W
//    328   329    148-149         2  alert allowed, function allowed                 R W
//    330   330    14A             1  tail elimination type                           R W
//    331   331    14B             1  reset allowed: the radio's own; a write first   R W
//                                    reads block 320 and sends back what it holds
//    332   332    14C             1  band extension                                  R W
//    333   335    14D-14F         3  not used: 0xFF                                  R W
//    336   339    150-153         4  keys PF1, PF2, PF1 1 s, PF2 1 s                 R W
//    340   343    154-157         4  not used: 0xFF                                  R W
//    344   351    158-15F         8  priority channels, channel number minus 1       R W
//    352   383    160-17F        32  message line 1                                  R W
//    384   415    180-19F        32  message line 2                                  R W
//    416   427    1A0-1AB        12  identity echo: the radio's identity frame       R W
//                                    bytes 0..11 ('P', model 417..421, band 422,
//                                    423, version 424..427), sent back to it; the
//                                    band at 422 is the document's
//    428   431    1AC-1AF         4  not used: 0xFF                                  R W
//    432   432    1B0             1  radio flags                                     R   I
//    433   437    1B1-1B5         5  information: model code                         R   I
//    438   438    1B6             1  information: band                               R   I
//    439   439    1B7             1  not used                                        R   I
//    440   443    1B8-1BB         4  information: area code                          R   I
//    444   447    1BC-1BF         4  not used                                        R   I
//    448   463    1C0-1CF        16  information: serial number                      R   I
//    464   479    1D0-1DF        16  information: production date                    R   I
//    480   487    1E0-1E7         8  information: manufacture code                   R   I
//    488   491    1E8-1EB         4  information: user code                          R   I
//    492   495    1EC-1EF         4  programming password; a read and a write first   R   I
//                                    read block 480 for it (kPasswordBlock)
//    496   511    1F0-1FF        16  factory test data; in test mode a read first     R
//                                    reads it, and a write sends it, on its own
//                                    (kTestDataBlock)
//    512   767    200-2FF       256  autodial memories 1..16, 16 digits each         R W
//    768   783    300-30F        16  DTMF stun code                                  R W
//    784   799    310-31F        16  DTMF kill code                                  R W
//    800   863    320-35F        64  not used: sent as the last transfer left it        R W
//    864   879    360-36F        16  DTMF begin of TX                                R W
//    880   895    370-37F        16  DTMF end of TX                                  R W
//    896   904    380-388         9  DTMF settings, one byte each (kDtmfBytes)       R W
//    905   911    389-38F         7  not used: sent as the last transfer left it        R W
//    912   921    390-399        10  DTMF self ID                                    R W
//    922   927    39A-39F         6  not used: sent as the last transfer left it        R W
//    928  1023    3A0-3FF        96  never moved
//
// The conversation walks the ranges below (kReadRanges, kInfoReadRanges, kWriteRanges);
// changing what a transfer moves means editing those tables.
//
// Where each setting lives in the radio image. Multi-byte numbers are big-endian; a digit
// string is one byte per hexadecimal digit, 0xFF after the last.
namespace orvik::image_map {

inline constexpr std::size_t kImageSize = 1024;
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

// --- What the conversation moves ---------------------------------------------------------

// The addresses first..end-1 of the image.
struct ImageRange {
    std::size_t first;
    std::size_t end;
    constexpr std::size_t size() const { return end - first; }
    constexpr bool contains(std::size_t address) const { return address >= first && address < end; }
};

// A read (also the one for a backup or a verify) asks for these blocks in this order, after
// the password block and, in test mode, the test-data block.
inline constexpr auto kReadRanges = std::to_array<ImageRange>({{0, 928}});
// The radio-information read asks for these.
inline constexpr auto kInfoReadRanges = std::to_array<ImageRange>({{432, 496}});
// A write sends these blocks in this order, and phase mark N after the N-th range. Whatever
// lies outside them the radio keeps: its information, its password and its test data.
inline constexpr auto kWriteRanges = std::to_array<ImageRange>({{0, 432}, {512, 928}});

// Blanked to 0xFF before every read and write.
inline constexpr ImageRange kBlankedBeforeTransfer = {0, 512};

// Bytes 0..11 of the radio's identity frame, which a write sends back to it; the band in
// between is the document's.
inline constexpr ImageRange kIdentityEcho = {416, 428};

// A write first reads this block and keeps the radio's own reset setting.
inline constexpr std::size_t kResetBlock = 320;
inline constexpr std::size_t kResetAllowed = 331;

// Every read and write opens by reading this block: the password is its last four bytes.
inline constexpr std::size_t kPasswordBlock = 480;

// The factory test data, read and written on its own in test mode only.
inline constexpr ImageRange kTestDataBlock = {496, 512};

// --- Checks ---------------------------------------------------------------------------------

// Whole blocks, inside the image, ascending and apart.
template <std::size_t N> constexpr bool WalkableRanges(const std::array<ImageRange, N>& ranges) {
    std::size_t floor = 0;
    for (const auto& range : ranges) {
        if (range.first < floor || range.end <= range.first || range.end > kImageSize ||
            range.first % kBlockSize != 0 || range.end % kBlockSize != 0)
            return false;
        floor = range.end;
    }
    return N > 0;
}

// `area` lies wholly inside one of `ranges`.
template <std::size_t N>
constexpr bool Within(const std::array<ImageRange, N>& ranges, ImageRange area) {
    for (const auto& range : ranges)
        if (area.first >= range.first && area.end <= range.end)
            return true;
    return false;
}

// `area` shares no address with any of `ranges`.
template <std::size_t N>
constexpr bool Apart(const std::array<ImageRange, N>& ranges, ImageRange area) {
    for (const auto& range : ranges)
        if (area.first < range.end && range.first < area.end)
            return false;
    return true;
}

static_assert(WalkableRanges(kReadRanges), "read ranges: whole blocks, ascending, apart");
static_assert(WalkableRanges(kInfoReadRanges), "info ranges: whole blocks, ascending, apart");
static_assert(WalkableRanges(kWriteRanges), "write ranges: whole blocks, ascending, apart");
static_assert(kBlankedBeforeTransfer.end <= kImageSize);
static_assert(Within(kWriteRanges, kIdentityEcho), "the identity echo goes out with a write");
static_assert(kIdentityEcho.contains(kIdentityBand) && kIdentityEcho.contains(kIdentityModel));
static_assert(Within(kWriteRanges, {kResetBlock, kResetBlock + kBlockSize}));
static_assert(kResetAllowed >= kResetBlock && kResetAllowed < kResetBlock + kBlockSize);
static_assert(Apart(kWriteRanges, {kPasswordBlock, kPasswordBlock + kBlockSize}),
              "a write never sends the password block");
static_assert(Apart(kWriteRanges, kTestDataBlock), "test data goes out on its own or not at all");
static_assert(kTestDataBlock.size() == kBlockSize && kTestDataBlock.first % kBlockSize == 0);
static_assert(Within(kInfoReadRanges, {kRadioFlags, kPasswordBlock + kBlockSize}),
              "the information read brings in the flags, the information and the password");

} // namespace orvik::image_map
