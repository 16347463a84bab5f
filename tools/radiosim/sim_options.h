#pragma once

#include "radiosim/virtual_radio.h"

#include <array>
#include <chrono>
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
    std::optional<std::string> serialNumber;
    bool pace = false;
    bool demo = false; // start from the demo memory when no memory file exists yet
    // The radios after this one, each described by the options after a --next.
    std::vector<SimOptions> nextRadios;
    // How long the cable stays silent between two radios.
    std::chrono::milliseconds gap{2000};
};

struct HelpRequest {};
struct UsageError {
    std::string message;
};

using ParsedOptions = std::variant<SimOptions, HelpRequest, UsageError>;

ParsedOptions ParseOptions(const std::vector<std::string_view>& args);

extern const char* const kUsage;

} // namespace orvik::radiosim
