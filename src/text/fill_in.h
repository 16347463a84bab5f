#pragma once

#include "text/text_table.h"

#include <string>
#include <vector>

namespace orvik {

// `text` with %1, %2, ... replaced by `values` in turn.
std::string FillIn(const std::string& text, const std::vector<std::string>& values);

// The same, in each language of the table.
TextTable FillIn(const TextTable& text, const std::vector<std::string>& values);

} // namespace orvik
