#pragma once

#include "codeplug/codeplug.h"
#include "editors/key_assignm_texts.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The programmable keys: which functions their lists offer, how a stored code shows and
// what a choice stores. The Key Setting window, the printed report and orvik-cli share these.
namespace orvik {

struct LanguageState;

inline constexpr int16_t kKeyNone = 0;
inline constexpr int16_t kKeyAlert = 15;
inline constexpr int16_t kKeyUnassigned = 255;

// PF1, PF2, PF1 held 1 s, PF2 held 1 s: the same in both languages.
inline constexpr std::array<const char*, 4> kKeyLabels = {"PF1", "PF2", "PF1_1s", "PF2_1s"};

// The codes the key lists offer, by list position: all functions but 8, 9, 10 and 14.
inline constexpr std::array<int16_t, 12> kKeyListCodes = {0, 1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 15};

std::vector<std::string> KeyListEntries(const KeyAssignmTexts& t, const LanguageState& lang);

int16_t KeyCodeAt(int position);

// The list position a stored code shows at: "None" for 255 and for every code the lists do
// not offer (8, 9, 10, 14, or no function at all). Showing stores the code of that entry.
int KeyShownPosition(int16_t code);

// The code a key shows when the window opens: while the alert key is locked (AlertAllowed
// 0) a key holding it shows "None", as does one holding a code the lists do not offer.
int16_t KeyCodeShown(int16_t code, const CompanionSettings& companion);

// The text a key's list shows for `code`.
std::string KeyValueText(int16_t code, const KeyAssignmTexts& t, const LanguageState& lang);

// The code a choice of list `position` stores: "None" instead of "Alert Key" while the
// alert key is locked (AlertAllowed 0).
int16_t KeyCodeChosen(int position, const CompanionSettings& companion);

// While the alert key is locked no key may hold it: those that do become "None". True when
// a key changed.
bool ApplyAlertLock(KeyAssignment& keys, const CompanionSettings& companion);

} // namespace orvik
