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

inline const std::string& Tr(const LanguageState& lang, const TextTable& t) {
    return t[lang.LanguageIndex == kChinese ? kChinese : kEnglish];
}

} // namespace orvik
