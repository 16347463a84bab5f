#pragma once

#include "radiosim/virtual_radio.h"

#include <filesystem>
#include <string>

namespace orvik::radiosim {

// A missing file leaves the memory as it is; an error text tells what else went wrong.
std::string LoadMemoryFile(const std::filesystem::path& file, Memory& memory);
bool SaveMemoryFile(const std::filesystem::path& file, const Memory& memory);

} // namespace orvik::radiosim
