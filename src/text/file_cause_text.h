#pragma once

#include "text/voice.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace orvik {

struct MessageTexts;

// The path and, in plain words of the current language, why the file could not be used:
// the second line of every file message.
std::string FileCauseText(const Voice& voice, const MessageTexts& msg,
                          const std::filesystem::path& path, std::error_code why);

} // namespace orvik
