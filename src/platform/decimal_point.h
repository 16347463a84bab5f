#pragma once

#include <string>

namespace orvik {

// Numbers are read and written with "." for the whole run. Only this process's locale
// changes; the user's own settings are never touched. Returns the locale to restore.
std::string ForceDecimalPoint();
void RestoreDecimalPoint(const std::string& saved);

} // namespace orvik
