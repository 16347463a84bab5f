#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvik {

// A first Self ID a group write can count from: 3 to 10 decimal digits.
bool SelfIdCountable(std::string_view first);

// The Self ID of the radio `n` places after the first (n = 0 is the first itself), with as
// many digits as the first: "101" gives "102", "0099" gives "0100". Nothing once the digits
// run out ("999" has no successor).
std::optional<std::string> CountedSelfId(std::string_view first, int n);

} // namespace orvik
