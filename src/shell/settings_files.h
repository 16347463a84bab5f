#pragma once

#include "platform/settings.h"

#include <filesystem>

namespace orvik {

struct ProgramFolder;

// language/mysetup.ini: IsFirstRun and comPort in section "language".
void ReadSetupIni(const ProgramFolder& folder, Settings& settings);
void WriteSetupKey(const ProgramFolder& folder, const char* key, const std::string& value);

// Setting.ini: a 16-byte record whose first three Integers are the radio flags.
void ReadSettingFile(const ProgramFolder& folder, Settings& settings);
bool WriteSettingFile(const ProgramFolder& folder, const Settings& settings);

} // namespace orvik
