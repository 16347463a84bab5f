/*
 * Reads numbered messages of the current language file, the section chosen by the number's range.
 */
#include "shell/language_text.h"

#include "app/app_context.h"
#include "platform/ini_file.h"

namespace orvik {

// E.g. 9500 reads from "Msg", 12000 from "CHBatch", 30000 from "Others"; negatives fall in
// "OTHER".
const char* LanguageSection(int32_t n) {
    if (n <= 8999)
        return "OTHER";
    if (n <= 9999)
        return "Msg";
    if (n <= 29999)
        return "CHBatch";
    return "Others";
}

std::string LanguageText(const AppContext& ctx, int32_t n) {
    return ini::Read(ctx.folder.language(ctx.lang.LanguageFile), LanguageSection(n),
                     std::to_string(n), 255);
}

} // namespace orvik
