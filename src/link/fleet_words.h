#pragma once

#include "link/fleet_record.h"
#include "link/fleet_session.h"

#include <string>

namespace orvik {

struct LinkScope;

// "verified", "已校验": the result as the user reads it.
const std::string& FleetResultText(const LinkScope& ctx, FleetResult result);
// "Programmed: 2. Refused: 1. Failed: 1."
std::string FleetSummaryLine(const LinkScope& ctx, const FleetSession::Counts& c);
// Where the session stands: "Connect radio 4 and switch it on", "Writing radio 4 …",
// "Radio 4 verified — connect the next radio"; empty once it is over.
std::string FleetStatusLine(const LinkScope& ctx, const FleetSession& session);

} // namespace orvik
