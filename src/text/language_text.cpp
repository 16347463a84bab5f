/*
 * Reads numbered messages from the current language's ini file, filing each number under a section
 * by its range.
 */
#include "text/language_text.h"

#include "platform/ini_file.h"

namespace orvik {

// 9500 gives "Msg" and 30000 "Others"; any number up to 8999, negatives included, gives "OTHER".
const char* LanguageSection(int32_t n) {
    if (n <= 8999)
        return "OTHER";
    if (n <= 9999)
        return "Msg";
    if (n <= 29999)
        return "CHBatch";
    return "Others";
}

std::string LanguageText(const ProgramFolder& folder, const LanguageState& lang, int32_t n) {
    return ini::Read(folder.language(lang.LanguageFile), LanguageSection(n), std::to_string(n),
                     255);
}

} // namespace orvik
