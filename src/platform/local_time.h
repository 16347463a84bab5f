#pragma once

#include <ctime>

namespace orvik {

// The wall-clock time where the user is, for names that carry a moment.
std::tm LocalTimeNow();

} // namespace orvik
