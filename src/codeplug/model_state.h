#pragma once

#include <string>

namespace orvik {

// The current model, band and version, and the band limits every frequency is clamped to.
struct ModelState {
    std::string ModelCodeText = "RM40A";
    std::string ModelNameText = "Orvik";
    std::string BandText = "400 - 480 MHz";
    std::string VersionText = "V300";
    double BandLow = 400;
    double BandHigh = 480;
    // Non-zero while a whole document is replaced: range warnings stay silent.
    int QuietRangeCheck = 0;
};

} // namespace orvik
