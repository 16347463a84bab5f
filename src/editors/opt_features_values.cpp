/*
 * Maps each list and check box of the Function Setup window to its store id, caption and field
 * through two constant tables indexed in enum order, and turns stored values into shown entries
 * and back. OptListEntries builds a list's texts. ShowOptValue picks the entry for a stored value
 * and says when showing it should also rewrite the value. OptValueText joins the two, with a
 * fallback text for values no entry stands for. SaveOptFeat sends a store id first to a companion
 * setting, then to a list field, then to a check box field, so a repeated id would reach only its
 * first match.
 */
#include "editors/opt_features_values.h"

#include "text/text_table.h"

#include <array>

namespace orvik {
namespace {

using Field = int16_t OptionalFeatures::*;
using CaptionOf = TextTable OptFeaturesTexts::*;

// One row per list, in OptList order, since spec() indexes kLists by the enum value. `count` is
// the number of entries the list offers, which for VoicePrompt is one less than its text array.
struct ListSpec {
    int storeId;
    bool hidden;
    Field field;
    CaptionOf caption;
    int count;
    int firstValue; // the value of entry 0 for the lists of plain numbers
};

// Example of firstValue: TotWarningTime offers 6 entries starting at 5, so entry 2 stores 7.
// VoxLevel offers 9 entries starting at 1, so it stores 1..9.
constexpr std::array<ListSpec, kOptListCount> kLists = {{
    {1, false, &OptionalFeatures::TimeOutTimer, &OptFeaturesTexts::TimeOutTimer, 41, 0},
    {2, false, &OptionalFeatures::TotWarningTime, &OptFeaturesTexts::TotWarningTime, 6, 5},
    {3, false, &OptionalFeatures::SquelchLevel, &OptFeaturesTexts::SquelchLevel, 10, 0},
    {5, false, &OptionalFeatures::VoicePrompt, &OptFeaturesTexts::VoicePrompt, 3, 0},
    {208, false, &OptionalFeatures::TailEliminationType, &OptFeaturesTexts::TailEliminationType, 4,
     0},
    {206, false, &OptionalFeatures::SquelchTailNoSignalling,
     &OptFeaturesTexts::SquelchTailNoSignalling, 3, 0},
    {207, false, &OptionalFeatures::BatterySave, &OptFeaturesTexts::BatterySave, 4, 0},
    {15, false, &OptionalFeatures::VoxLevel, &OptFeaturesTexts::VoxLevel, 9, 1},
    {16, false, &OptionalFeatures::VoxDelayTime, &OptFeaturesTexts::VoxDelayTime, 28, 0},
    {4, true, &OptionalFeatures::MicSensitivity, &OptFeaturesTexts::MicSensitivity, 2, 0},
    {205, true, &OptionalFeatures::MicNoiseReduction, &OptFeaturesTexts::MicNoiseReduction, 3, 0},
    {10, true, &OptionalFeatures::PttIdType, &OptFeaturesTexts::PttIdType, 2, 0},
    {11, true, &OptionalFeatures::PttIdTiming, &OptFeaturesTexts::PttIdTiming, 3, 0},
    {22, true, &OptionalFeatures::CallResponse, &OptFeaturesTexts::CallResponse, 6, 0},
}};

// Rows are in OptCheck order. The three rows with a null field are answered by SaveOptFeat and
// OptCheckState through their id or enum value before the table is used.
struct CheckSpec {
    int storeId;
    Field field; // nullptr: a companion setting
    CaptionOf caption;
};

constexpr std::array<CheckSpec, kOptCheckCount> kChecks = {{
    {14, &OptionalFeatures::VoxFunction, &OptFeaturesTexts::VoxFunction},
    {17, &OptionalFeatures::CancelOperation, &OptFeaturesTexts::CancelOperation},
    {18, &OptionalFeatures::VoxProceedTone, &OptFeaturesTexts::VoxProceedTone},
    {7, &OptionalFeatures::Beep, &OptFeaturesTexts::Beep},
    {8, &OptionalFeatures::ScramblerActivation, &OptFeaturesTexts::ScramblerActivation},
    {9, &OptionalFeatures::ScramblerBackup, &OptFeaturesTexts::ScramblerBackup},
    {19, &OptionalFeatures::FrequencyShow, &OptFeaturesTexts::FrequencyShow},
    {20, &OptionalFeatures::CloneMode, &OptFeaturesTexts::CloneMode},
    {23, &OptionalFeatures::Compander, &OptFeaturesTexts::Compander},
    {kStoreBandExtension, nullptr, &OptFeaturesTexts::BandExtension},
    {kStoreAlertLocked, nullptr, &OptFeaturesTexts::AlertLocked},
    {105, nullptr, &OptFeaturesTexts::FunctionLocked},
    {106, &OptionalFeatures::ResetAllowed, &OptFeaturesTexts::ResetAllowed},
}};

constexpr int kBeginOfTxId = 12;
constexpr int kEndOfTxId = 13;

// at() throws std::out_of_range for a value outside the table instead of reading past it.
const ListSpec& spec(OptList list) {
    return kLists.at(static_cast<std::size_t>(list));
}

const CheckSpec& spec(OptCheck box) {
    return kChecks.at(static_cast<std::size_t>(box));
}

// Any id other than kBeginOfTxId selects the end-of-transmission code, so SaveOptFeatText checks
// the id before calling this.
FixedText<16>& textField(CodePlug& plug, int id) {
    return id == kBeginOfTxId ? plug.Options.BeginOfTxCode : plug.Options.EndOfTxCode;
}

// Seconds as the VOX delay list writes them: 0.3 + 0.1 x index, one decimal.
std::string tenths(int index) {
    // Index 0 gives n = 3 and "0.3". The last entry, index 27, gives n = 30 and "3.0".
    const int n = 3 + index;
    return std::to_string(n / 10) + "." + std::to_string(n % 10);
}

// Takes only the first `count` texts of the array, so a caller can leave trailing stored-only
// texts out of the list.
template <std::size_t N>
std::vector<std::string> translated(const std::array<TextTable, N>& tables, std::size_t count,
                                    const LanguageState& lang) {
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < count; ++i)
        entries.push_back(Tr(lang, tables[i]));
    return entries;
}

} // namespace

int StoreId(OptList list) {
    return spec(list).storeId;
}
int StoreId(OptCheck box) {
    return spec(box).storeId;
}
int StoreId(OptText box) {
    return box == OptText::BeginOfTx ? kBeginOfTxId : kEndOfTxId;
}
bool IsHidden(OptList list) {
    return spec(list).hidden;
}
bool IsHidden(OptCheck box) {
    // Only the three VOX boxes, which come first in OptCheck, count as visible. Every later box is
    // hidden.
    return static_cast<int>(box) > static_cast<int>(OptCheck::VoxProceedTone);
}

const TextTable& Caption(const OptFeaturesTexts& t, OptList list) {
    return t.*spec(list).caption;
}
const TextTable& Caption(const OptFeaturesTexts& t, OptCheck box) {
    return t.*spec(box).caption;
}
const TextTable& Caption(const OptFeaturesTexts& t, OptText box) {
    return box == OptText::BeginOfTx ? t.BeginOfTx : t.EndOfTx;
}

std::vector<std::string> OptListEntries(OptList list, const OptFeaturesTexts& t,
                                        const LanguageState& lang) {
    const ListSpec& s = spec(list);
    std::vector<std::string> entries;
    switch (list) {
    // Entry 0 is Off, and entry n stands for 15 x n seconds, so index 40 reads "600".
    case OptList::TimeOutTimer:
        entries.push_back(Tr(lang, t.Off));
        for (int n = 1; n < s.count; ++n)
            entries.push_back(std::to_string(15 * n));
        return entries;
    case OptList::TotWarningTime:
    case OptList::SquelchLevel:
    case OptList::VoxLevel:
        for (int n = 0; n < s.count; ++n)
            entries.push_back(std::to_string(s.firstValue + n));
        return entries;
    case OptList::VoxDelayTime:
        for (int n = 0; n < s.count; ++n)
            entries.push_back(tenths(n));
        return entries;
    case OptList::VoicePrompt:
        // Uses the table's count of 3, so the fourth text stays out of the list and only
        // OptValueText shows it.
        return translated(t.VoicePrompts, static_cast<std::size_t>(s.count), lang);
    case OptList::TailEliminationType:
        return translated(t.TailEliminationTypes, t.TailEliminationTypes.size(), lang);
    case OptList::SquelchTailNoSignalling:
        return translated(t.SquelchTails, t.SquelchTails.size(), lang);
    case OptList::BatterySave:
        return translated(t.BatterySaves, t.BatterySaves.size(), lang);
    case OptList::MicSensitivity:
        return translated(t.MicSensitivities, t.MicSensitivities.size(), lang);
    case OptList::MicNoiseReduction:
        return translated(t.MicNoiseReductions, t.MicNoiseReductions.size(), lang);
    case OptList::PttIdType:
        // These two lists show the same fixed texts in every language.
        return {"DTMF", "FleetSync"};
    case OptList::PttIdTiming:
        return {"BOT", "EOT", "Both"};
    case OptList::CallResponse:
        return translated(t.CallResponses, t.CallResponses.size(), lang);
    }
    return entries;
}

OptShown ShowOptValue(OptList list, int16_t stored) {
    const ListSpec& s = spec(list);
    // The entry index is the stored value minus firstValue: a TOT warning stored as 7 shows entry
    // 2. A result outside 0..count-1 falls through to the per-list rules below.
    const int index = stored - s.firstValue;
    if (index >= 0 && index < s.count)
        return {index, std::nullopt};
    switch (list) {
    // A negative stored time shows Off and stores nothing new. A value above the list shows no
    // entry.
    case OptList::TimeOutTimer:
        // Nothing below zero means anything but "Off" to a radio.
        return {stored < 0 ? 0 : -1, std::nullopt};
    // These show their first entry and store it: the lists are all the radio knows.
    case OptList::TotWarningTime:
    case OptList::VoxLevel:
    case OptList::MicNoiseReduction:
        // Example: a VOX level stored as 0 gives index -1, so it shows entry 0 and hands back 1 to
        // be stored.
        return {0, OptEntryValue(list, 0)};
    case OptList::PttIdType:
    case OptList::PttIdTiming:
    case OptList::CallResponse:
        // Only values past the end are pulled back to entry 0. A negative one shows no entry and
        // stays stored as it is.
        if (index >= s.count)
            return {0, OptEntryValue(list, 0)};
        return {};
    default:
        // Every other list shows no entry for an out-of-range value and keeps that value.
        return {};
    }
}

// There is no range check: the index is taken as given, so index 2 of the TOT warning list gives
// 7.
int16_t OptEntryValue(OptList list, int index) {
    return static_cast<int16_t>(spec(list).firstValue + index);
}

int16_t OptListValue(OptList list, const CodePlug& plug) {
    return plug.Options.*spec(list).field;
}

std::string OptValueText(OptList list, int16_t stored, const OptFeaturesTexts& t,
                         const LanguageState& lang) {
    // Goes through ShowOptValue so the text agrees with the entry the window selects, including
    // the cases shown as entry 0.
    const OptShown shown = ShowOptValue(list, stored);
    if (shown.index >= 0)
        return OptListEntries(list, t, lang).at(static_cast<std::size_t>(shown.index));
    switch (list) {
    case OptList::TimeOutTimer:
        // Times above the list keep the same 15-second scale: a stored 50 reads "750".
        return std::to_string(15 * stored);
    case OptList::SquelchLevel:
        return std::to_string(stored);
    case OptList::VoicePrompt:
        // Stored 3 has no entry in the three-entry list, so its text comes from the fourth table.
        return stored == 3 ? Tr(lang, t.VoicePrompts[3]) : std::string();
    case OptList::VoxDelayTime:
        // Beyond the list the tenths rule still applies: stored 30 gives n = 33 and "3.3".
        return stored >= 0 ? tenths(stored) : std::string();
    default:
        return {};
    }
}

// The two locks read in the opposite sense: an AlertAllowed of 0 shows the Alert Locked box
// ticked.
bool OptCheckState(OptCheck box, const CodePlug& plug, const CompanionSettings& companion) {
    switch (box) {
    case OptCheck::BandExtension:
        return companion.BandExtension != 0;
    case OptCheck::AlertLocked:
        return companion.AlertAllowed == 0;
    case OptCheck::FunctionLocked:
        return companion.FunctionAllowed == 0;
    default:
        return plug.Options.*spec(box).field != 0;
    }
}

// Companion ids are tested first, because their rows in kChecks carry no field to write.
bool SaveOptFeat(CodePlug& plug, CompanionSettings& companion, int id, int value) {
    // The value is cut to 16 bits with no range check.
    const auto v = static_cast<int16_t>(value);
    switch (id) {
    case kStoreBandExtension:
        companion.BandExtension = v;
        return true;
    case kStoreAlertLocked:
        // 1 - v inverts the tick: storing 1 for locked writes AlertAllowed 0, and storing 0 writes
        // 1.
        companion.AlertAllowed = static_cast<int16_t>(1 - v);
        return true;
    case 105:
        companion.FunctionAllowed = static_cast<int16_t>(1 - v);
        return true;
    }
    // The first list row whose id matches takes the value, and the search stops there.
    for (const ListSpec& s : kLists)
        if (s.storeId == id) {
            plug.Options.*s.field = v;
            return true;
        }
    for (const CheckSpec& s : kChecks)
        if (s.storeId == id && s.field) {
            plug.Options.*s.field = v;
            return true;
        }
    return false;
}

bool SaveOptFeatText(CodePlug& plug, int id, std::string_view text) {
    // Only the two code ids are accepted. Any other id stores nothing and returns false.
    if (id != kBeginOfTxId && id != kEndOfTxId)
        return false;
    textField(plug, id).set(text);
    return true;
}

// Reads the same two fields that textField writes, chosen by the enum instead of by a store id.
std::string OptTextValue(OptText box, const CodePlug& plug) {
    return (box == OptText::BeginOfTx ? plug.Options.BeginOfTxCode : plug.Options.EndOfTxCode)
        .value();
}

} // namespace orvik
