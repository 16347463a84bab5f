#pragma once

#include <string>
#include <vector>

namespace orvik {

// The ports the computer has now, by name, in natural order. Pseudo-terminals are not listed.
std::vector<std::string> AvailablePortNames();

} // namespace orvik
