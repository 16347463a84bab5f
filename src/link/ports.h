#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvik {

// The port that stands for the virtual radio in the port list.
inline constexpr char kVirtualRadioPortName[] = "Virtual radio";

// Ports go by name ("ttyUSB0", "COM3"): off Windows a port carries no number.
bool PortExists(const std::vector<std::string>& ports, const std::string& name);
// "" when the computer has no port.
std::string FirstPort(const std::vector<std::string>& ports);

// The order people count in: ttyS2 before ttyS10, COM9 before COM10.
bool NaturalPortLess(std::string_view a, std::string_view b);

} // namespace orvik
