/*
 * Maps stored key function codes to positions in the key lists and back, and enforces the alert
 * key lock. A stored code shows at its position in kKeyListCodes, or at None when the lists do not
 * offer it. While AlertAllowed is 0, Alert Key (code 15) becomes None both when shown and when
 * chosen.
 */
#include "editors/key_functions.h"

#include "text/text_table.h"

#include <algorithm>

namespace orvik {

std::vector<std::string> KeyListEntries(const KeyAssignmTexts& t, const LanguageState& lang) {
    std::vector<std::string> entries;
    for (const int16_t code : kKeyListCodes)
        entries.push_back(Tr(lang, t.Functions[static_cast<std::size_t>(code)]));
    return entries;
}

int16_t KeyCodeAt(int position) {
    // Throws std::out_of_range for a position outside 0..11.
    return kKeyListCodes.at(static_cast<std::size_t>(position));
}

int KeyShownPosition(int16_t code) {
    const auto* found = std::find(kKeyListCodes.begin(), kKeyListCodes.end(), code);
    return found == kKeyListCodes.end() ? 0 : static_cast<int>(found - kKeyListCodes.begin());
}

int16_t KeyCodeShown(int16_t code, const CompanionSettings& companion) {
    if (code == kKeyAlert && companion.AlertAllowed == 0)
        return kKeyNone;
    // For example, code 9 is not offered, so it shows at position 0 and yields code 0, None.
    return KeyCodeAt(KeyShownPosition(code));
}

std::string KeyValueText(int16_t code, const KeyAssignmTexts& t, const LanguageState& lang) {
    return Tr(lang, t.Functions[static_cast<std::size_t>(KeyCodeAt(KeyShownPosition(code)))]);
}

int16_t KeyCodeChosen(int position, const CompanionSettings& companion) {
    const int16_t code = KeyCodeAt(position);
    return code == kKeyAlert && companion.AlertAllowed == 0 ? kKeyNone : code;
}

bool ApplyAlertLock(KeyAssignment& keys, const CompanionSettings& companion) {
    if (companion.AlertAllowed != 0)
        return false;
    bool changed = false;
    for (int16_t& key : keys.Key)
        if (key == kKeyAlert) {
            key = kKeyNone;
            changed = true;
        }
    return changed;
}

} // namespace orvik
