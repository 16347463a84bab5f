#pragma once

#include <string>
#include <vector>

namespace orvik {

// `text` with %1, %2, ... replaced by `values` in turn.
std::string FillIn(const std::string& text, const std::vector<std::string>& values);

} // namespace orvik
