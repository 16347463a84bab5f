#pragma once

#include "text/text_table.h"

#include <string>
#include <string_view>

namespace orvik {

// The diff's own words ("channel", "decode", "removed", ...) in the current language. The
// English words are the command line's stable output, so they stay as they are; in Chinese
// they take the windows' words. A word without a translation stays English.
std::string DiffWord(const LanguageState& lang, std::string_view english);

} // namespace orvik
