#pragma once

#include <cstdint>
#include <string>

namespace orvik {

struct AppContext;

// The section of the language file that holds numbered message n.
const char* LanguageSection(int32_t n);

// Numbered message n of the current language file; the empty text when it is missing.
std::string LanguageText(const AppContext& ctx, int32_t n);

} // namespace orvik
