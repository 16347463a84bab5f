#pragma once

#include "radiosim/virtual_radio.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvik::radiosim {

struct SimOptions {
    RadioIdentity identity;
    Faults faults;
    std::optional<std::string> password;
    std::optional<std::array<uint8_t, kTestBlockLength>> testBlock;
    std::optional<std::filesystem::path> memoryFile;
    bool pace = false;
    bool demo = false; // start from the demo memory when no memory file exists yet
};

struct HelpRequest {};
struct UsageError {
    std::string message;
};

using ParsedOptions = std::variant<SimOptions, HelpRequest, UsageError>;

ParsedOptions ParseOptions(const std::vector<std::string_view>& args);

extern const char* const kUsage;

} // namespace orvik::radiosim
