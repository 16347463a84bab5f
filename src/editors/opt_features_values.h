#pragma once

#include "codeplug/codeplug.h"
#include "editors/opt_features_texts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the Function Setup window shows for each setting and what a choice stores. The
// window, the printed report and orvik-cli all go through these.
namespace orvik {

struct LanguageState;

// The lists, visible ones first, in the order the window shows them.
enum class OptList {
    TimeOutTimer,
    TotWarningTime,
    SquelchLevel,
    VoicePrompt,
    TailEliminationType,
    SquelchTailNoSignalling,
    BatterySave,
    VoxLevel,
    VoxDelayTime,
    MicSensitivity,
    MicNoiseReduction,
    PttIdType,
    PttIdTiming,
    CallResponse,
};
inline constexpr int kOptListCount = 14;

// The check boxes; the first three belong to the VOX frame.
enum class OptCheck {
    VoxFunction,
    CancelOperation,
    VoxProceedTone,
    Beep,
    ScramblerActivation,
    ScramblerBackup,
    FrequencyShow,
    CloneMode,
    Compander,
    BandExtension,
    AlertLocked,
    FunctionLocked,
    ResetAllowed,
};
inline constexpr int kOptCheckCount = 13;

enum class OptText { BeginOfTx, EndOfTx };
inline constexpr int kOptTextCount = 2;

// Store ids of the settings whose change reaches beyond their own field.
inline constexpr int kStoreBandExtension = 24;
inline constexpr int kStoreAlertLocked = 104;

int StoreId(OptList list);
int StoreId(OptCheck box);
int StoreId(OptText box);
bool IsHidden(OptList list);
bool IsHidden(OptCheck box);

const TextTable& Caption(const OptFeaturesTexts& t, OptList list);
const TextTable& Caption(const OptFeaturesTexts& t, OptCheck box);
const TextTable& Caption(const OptFeaturesTexts& t, OptText box);

// The entries of a list in the current language.
std::vector<std::string> OptListEntries(OptList list, const OptFeaturesTexts& t,
                                        const LanguageState& lang);

// How a stored value shows. `index` is the entry shown, -1 for none: a value no entry
// stands for is kept as it is. `normalised` is set where showing replaces the stored value
// by the entry's own (a TOT warning below 5 shows and stores 5).
struct OptShown {
    int index = -1;
    std::optional<int16_t> normalised;
};
OptShown ShowOptValue(OptList list, int16_t stored);

// The value list entry `index` stores.
int16_t OptEntryValue(OptList list, int index);

// The stored value of a list's field.
int16_t OptListValue(OptList list, const CodePlug& plug);

// The text a list shows for `stored`: its entry's, or for a value without one the value's
// own text where one can be told (600 s beyond the list, "Russian"), else empty.
std::string OptValueText(OptList list, int16_t stored, const OptFeaturesTexts& t,
                         const LanguageState& lang);

// Whether a check box shows ticked.
bool OptCheckState(OptCheck box, const CodePlug& plug, const CompanionSettings& companion);

// The single store operation behind every control: replaces the field `id` names by
// `value` (a list's stored value, a check box's state 0 or 1). The locks keep the
// opposite sense: ticking "Alert Locked" stores AlertAllowed 0. False for an id that
// names no control, which stores nothing.
bool SaveOptFeat(CodePlug& plug, CompanionSettings& companion, int id, int value);
bool SaveOptFeatText(CodePlug& plug, int id, std::string_view text);

std::string OptTextValue(OptText box, const CodePlug& plug);

} // namespace orvik
