#pragma once

#include "link/radio_image.h"

#include <string>

namespace orvik {

enum TransferKindValue { kNoTransfer = 0, kReadTransfer = 1, kWriteTransfer = 2, kInfoTransfer = 3 };

// Which transfer runs and where it stands; 0 everywhere when idle. The radio image lives
// here for the whole run: bytes a transfer does not set keep what the last one left.
struct LinkState {
    int TransferKind = kNoTransfer;
    int ReadState = 0;
    int WriteState = 0;

    RadioImage image{};

    bool LinkArmed = false;
    int BlockLength = 16;
    int BlockAddress = 0;
    int EndAddress = 0;
    int HandshakeTries = 0;
    int ExpectedLength = 1;
    int LastPercent = 0;

    std::string RadioModel;
    int RadioBand = 0;
    std::string RadioVersion;
    bool RadioKilled = false;
    bool RadioStunned = false;

    std::string EnteredPassword; // kept for the whole run once entered
};

} // namespace orvik
