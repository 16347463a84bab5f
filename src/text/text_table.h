#pragma once

#include <array>
#include <string>

namespace orvik {

// Slot 1 English, slot 2 Chinese; slot 0 is never used and stays empty.
using TextTable = std::array<std::string, 3>;

inline constexpr int kEnglish = 1;
inline constexpr int kChinese = 2;

struct LanguageState {
    int LanguageIndex = kEnglish;
    int AppliedLanguage = kEnglish; // what the main window shows right now
    int StartLanguage = kEnglish;
    std::string LanguageFile = "english.ini";
};

// What the language dialog's OK does; the main window re-texts itself once it sees that
// LanguageIndex moved away from AppliedLanguage.
inline void ChooseLanguage(LanguageState& lang, int next) {
    if (next == lang.LanguageIndex)
        return;
    lang.AppliedLanguage = lang.LanguageIndex;
    lang.LanguageIndex = next;
    lang.LanguageFile = next == kEnglish ? "english.ini" : "chinese.ini";
}

inline const std::string& Tr(const LanguageState& lang, const TextTable& t) {
    return t[lang.LanguageIndex == kChinese ? kChinese : kEnglish];
}

} // namespace orvik
