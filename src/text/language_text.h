#pragma once

#include "platform/program_folder.h"
#include "text/text_table.h"

#include <cstdint>
#include <string>

namespace orvik {

// The section of the language file that holds numbered message n.
const char* LanguageSection(int32_t n);

// Numbered message n of the current language file; the empty text when it is missing.
std::string LanguageText(const ProgramFolder& folder, const LanguageState& lang, int32_t n);

} // namespace orvik
