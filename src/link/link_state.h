#pragma once

#include "link/radio_image.h"

#include <string>

namespace orvik {

// What the link shares with the rest of the program; where a transfer stands is the
// transfer engine's own (TransferEngine::status). The radio image lives here for the whole
// run: bytes a transfer does not set keep what the last one left.
struct LinkState {
    RadioImage image{};

    std::string RadioModel;
    int RadioBand = 0;
    std::string RadioVersion;
    bool RadioKilled = false;
    bool RadioStunned = false;

    std::string EnteredPassword; // kept for the whole run once entered
};

} // namespace orvik
