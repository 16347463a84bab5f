#pragma once

#include "codeplug/fixed_text.h"

#include <array>
#include <cstdint>

// The code plug: every setting of one radio, held field for field as the data file
// stores it. Integer = int16_t and Long = int32_t, both little-endian on disk.
namespace orvik {

inline constexpr int kMaxChannels = 16;
inline constexpr int kMaxDtmfMemories = 16;
inline constexpr int kMaxReservedEntries = 16;
inline constexpr int kMaxFleetSyncEntries = 8;

struct ChannelRecord {
    int16_t ChannelNumber = 0; // 1..16, unique among used entries
    int16_t InUse = 0;
    FixedText<8> RxFrequency; // 8 decimal digits in units of 10 Hz
    FixedText<8> TxFrequency; // same, "FFFFFFFF" or empty = none
    int16_t Reserved20 = 0;
    int16_t TxUnset = 0; // 1 until the user enters a TX frequency
    FixedText<4> RxTone; // ToneCode, "FFFF" = none
    FixedText<4> TxTone;
    int16_t SpUnmute = 0;
    int16_t TxPower = 0;
    int16_t ChannelSpacing = 0;
    int16_t BusyLockout = 0;
    int16_t PttId = 0;
    int16_t AutodialMemory = 0; // shown number minus 1
    int16_t Reserved44 = 0;
    int16_t ScanAdd = 0;
    int16_t Reserved48 = 0;
    int16_t Reverse = 0;
    int16_t TalkAround = 0;
    int16_t OptSignal = 0;    // 0 none, 1 DTMF, 2 FleetSync
    int16_t CallRelation = 0; // 0 And, 1 Or
    int16_t Call1 = 0;        // 0 none, else 1..16
    int16_t Call2 = 0;
    bool operator==(const ChannelRecord&) const = default;
};

struct OptionalFeatures {
    int16_t TimeOutTimer = 0;
    int16_t TotWarningTime = 0;
    int16_t SquelchLevel = 0;
    int16_t MicSensitivity = 0;
    int16_t VoicePrompt = 0;
    int16_t BatterySave = 0;
    int16_t Beep = 0;
    int16_t ScramblerActivation = 0;
    int16_t ScramblerBackup = 0;
    int16_t PttIdType = 0;
    int16_t PttIdTiming = 0;
    FixedText<16> BeginOfTxCode;
    FixedText<16> EndOfTxCode;
    int16_t VoxFunction = 0;
    int16_t VoxLevel = 0;
    int16_t VoxDelayTime = 0;
    int16_t CancelOperation = 0;
    int16_t VoxProceedTone = 0;
    int16_t FrequencyShow = 0;
    int16_t CloneMode = 0;
    int16_t SquelchTailNoSignalling = 0;
    int16_t TailEliminationType = 0;
    int16_t CallResponse = 0;
    int16_t Compander = 0;
    int16_t MicNoiseReduction = 0;
    int16_t ResetAllowed = 0;
    bool operator==(const OptionalFeatures&) const = default;
};

// Function codes of PF1, PF2, PF1 held 1 s, PF2 held 1 s; 255 = not assigned.
struct KeyAssignment {
    std::array<int16_t, 4> Key{};
    bool operator==(const KeyAssignment&) const = default;
};
inline constexpr int kKeyPf1Held = 2;
inline constexpr int kKeyPf2Held = 3;

// The empty marker of a priority-channel slot.
inline constexpr int16_t kNoPriorityChannel = 255;

struct ScanSettings {
    int16_t Priority = 0;
    std::array<int16_t, 8> PriorityChannels{}; // channel number, 255 = none
    int16_t LookBackTimeA = 0;
    int16_t LookBackTimeB = 0;
    int16_t RevertChannel = 0;
    int16_t DropoutDelayTime = 0;
    int16_t TxDwellTime = 0;
    bool operator==(const ScanSettings&) const = default;
};

// DTMF digit texts hold 0-9, A-D, E for "*" and F for "#".
struct DtmfSettings {
    int16_t DtmfSpeed = 0;
    int16_t FirstDigitTime = 0;
    int16_t FirstDigitDelay = 0;
    int16_t StarHashTone = 0;
    int16_t DCodeAssignment = 0;
    int16_t DtmfSideTone = 0;
    FixedText<10> SelfId;
    int16_t GroupCode = 0;
    int16_t AutoResetTimer = 0;
    int16_t CallAlert = 0;
    int16_t DecodingResponse = 0;
    int16_t ClearToTranspond = 0;
    FixedText<10> AltStunCode;
    int16_t StunType = 0;
    int16_t DtmfPttId = 0;
    FixedText<16> BeginOfTxDtmf;
    FixedText<16> EndOfTxDtmf;
    FixedText<16> StunCode;
    FixedText<16> KillCode;
    bool operator==(const DtmfSettings&) const = default;
};

struct FleetSyncSettings {
    int16_t OwnFleet = 0;
    int32_t OwnId = 0;
    int16_t FleetSyncBaudRate = 0;
    int32_t DataTxModulationDelay = 0;
    int32_t MessageModeTimer = 0;
    int16_t PttIdSideTone = 0;
    bool operator==(const FleetSyncSettings&) const = default;
};

struct DtmfMemory {
    int16_t MemoryNumber = 0; // 1..16
    FixedText<16> Digits;
    bool operator==(const DtmfMemory&) const = default;
};

// Carried with the document but shown by no editor and never sent to the radio.
struct ReservedListEntry {
    int16_t Number = 0;
    FixedText<8> Text1;
    FixedText<8> Text2;
    int16_t Value1 = 0;
    int16_t Value2 = 0;
    bool operator==(const ReservedListEntry&) const = default;
};

struct FleetSyncListEntry {
    int16_t ListRow = 0;
    int16_t ListFleet = 0;
    int32_t ListId = 0;
    bool operator==(const FleetSyncListEntry&) const = default;
};

struct CodePlug {
    int16_t ChannelCount = 0;
    std::array<ChannelRecord, kMaxChannels> Channels{};
    FixedText<5> ModelCode;
    int16_t BandCode = 0;
    OptionalFeatures Options;
    KeyAssignment Keys;
    ScanSettings Scan;
    DtmfSettings Dtmf;
    FleetSyncSettings FleetSync;
    int16_t DtmfMemoryCount = 0;
    std::array<DtmfMemory, kMaxDtmfMemories> DtmfMemories{};
    int16_t ReservedListCount = 0;
    std::array<ReservedListEntry, kMaxReservedEntries> ReservedList{};
    FixedText<32> MessageLine1;
    FixedText<32> MessageLine2;
    int16_t FleetSyncListCount = 0;
    std::array<FleetSyncListEntry, kMaxFleetSyncEntries> FleetSyncList{};
    bool operator==(const CodePlug&) const = default;
};

// Settings that travel beside the record in their own 6-byte file.
struct CompanionSettings {
    int16_t AlertAllowed = 0;
    int16_t FunctionAllowed = 0;
    int16_t BandExtension = 0;
    bool operator==(const CompanionSettings&) const = default;
};

// Entry index 1..16 of the used channel entry that carries `channelNumber`, 0 when absent.
int FindChannelEntry(const CodePlug& plug, int channelNumber);

} // namespace orvik
