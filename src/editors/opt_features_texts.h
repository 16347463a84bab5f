#pragma once

#include "text/text_table.h"

#include <array>

namespace orvik {

// Captions and list texts of the Function Setup window, the visible controls first, then
// those it keeps hidden.
struct OptFeaturesTexts {
    TextTable Caption;
    TextTable TimeOutTimer, TotWarningTime, SquelchLevel, VoicePrompt, TailEliminationType,
        SquelchTailNoSignalling, BatterySave;
    TextTable VoxFrame, VoxFunction, VoxLevel, VoxDelayTime, CancelOperation, VoxProceedTone;
    TextTable MicSensitivity, MicNoiseReduction, Beep, ScramblerActivation, ScramblerBackup,
        PttIdType, PttIdTiming, BeginOfTx, EndOfTx, FrequencyShow, CloneMode, CallResponse,
        Compander, BandExtension, AlertLocked, FunctionLocked, ResetAllowed;

    TextTable Off;
    // "Russian" is a stored value the list does not offer.
    std::array<TextTable, 4> VoicePrompts;
    std::array<TextTable, 4> TailEliminationTypes;
    std::array<TextTable, 3> SquelchTails;
    std::array<TextTable, 4> BatterySaves;
    std::array<TextTable, 2> MicSensitivities;
    std::array<TextTable, 3> MicNoiseReductions;
    std::array<TextTable, 6> CallResponses;
};

void LoadOptFeaturesTexts(OptFeaturesTexts& t);

} // namespace orvik
