/*
 * Reads and writes the program folder's two settings files. The INI file in the language folder
 * holds the first-run flag and the port. Setting.ini is a fixed-size record of 16-bit integers
 * holding the radio flags.
 */
#include "shell/settings_files.h"

#include "codeplug/number_text.h"
#include "platform/ini_file.h"
#include "platform/int16_file.h"
#include "platform/program_folder.h"

#include <algorithm>
#include <cctype>

namespace orvik {
namespace {

constexpr std::size_t kSettingFileSize = 16;

std::filesystem::path setupIni(const ProgramFolder& folder) {
    return folder.language("mysetup.ini");
}

// "True"/"False" in any case, or a number where anything but 0 is true.
bool booleanText(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "true")
        return true;
    const auto n = ParseNumber(text);
    // Example: "TRUE" lowercases to "true" and is true. Text that ParseNumber rejects counts as
    // false.
    return n && *n != 0;
}

} // namespace

void ReadSetupIni(const ProgramFolder& folder, Settings& settings) {
    settings.FirstRun = booleanText(ini::Read(setupIni(folder), "language", "IsFirstRun"));
    settings.CommPort = ini::Read(setupIni(folder), "language", "comPort");
}

void WriteSetupKey(const ProgramFolder& folder, const char* key, const std::string& value) {
    ini::Write(setupIni(folder), "language", key, value);
}

void ReadSettingFile(const ProgramFolder& folder, Settings& settings) {
    if (!ReadInt16File(folder / "Setting.ini", settings.RadioFlags))
        settings.RadioFlags = {};
}

bool WriteSettingFile(const ProgramFolder& folder, const Settings& settings) {
    // The file is written at kSettingFileSize bytes, though the three flags fill only its first
    // six.
    return WriteInt16File(folder / "Setting.ini", settings.RadioFlags, kSettingFileSize);
}

} // namespace orvik
