#pragma once

#include "link/fleet_record.h"

#include <string>

namespace orvik {

struct LinkScope;

// One radio as write-group prints it when the radio is done: "Radio 3: refused (RM40A,
// 136 - 174 MHz, V300, serial SN-3): Another band: ...".
std::string FleetRecordLine(const LinkScope& ctx, const FleetRecord& r);

} // namespace orvik
