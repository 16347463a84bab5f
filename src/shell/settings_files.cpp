#include "shell/settings_files.h"

#include "codeplug/number_text.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"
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
    settings.RadioFlags = {};
    const auto bytes = ReadFileBytes(folder / "Setting.ini");
    if (!bytes || bytes->size() < 6)
        return;
    for (std::size_t i = 0; i < 3; ++i)
        settings.RadioFlags[i] = static_cast<int16_t>((*bytes)[2 * i] | ((*bytes)[2 * i + 1] << 8));
}

bool WriteSettingFile(const ProgramFolder& folder, const Settings& settings) {
    std::array<uint8_t, kSettingFileSize> bytes{};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto v = static_cast<uint16_t>(settings.RadioFlags[i]);
        bytes[2 * i] = static_cast<uint8_t>(v);
        bytes[2 * i + 1] = static_cast<uint8_t>(v >> 8);
    }
    return WriteFileWhole(folder / "Setting.ini", bytes);
}

} // namespace orvik
