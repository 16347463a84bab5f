#pragma once

#include "text/text_table.h"

namespace orvik {

// Captions of the FleetSync signalling editor.
struct FleetSyncTexts {
    TextTable Caption;
    TextTable TabFleetSync, TabFleetList;
    TextTable OwnFleet, OwnId, BaudRate, ModulationDelay, MessageTimer, SideTone;
    TextTable Off;
    TextTable No, Fleet, All;
    TextTable ListFull;
};

void LoadFleetSyncTexts(FleetSyncTexts& t);

} // namespace orvik
