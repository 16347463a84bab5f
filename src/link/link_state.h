#pragma once

namespace orvik {

// Which transfer runs and where it stands; 0 everywhere when idle.
struct LinkState {
    int TransferKind = 0; // 1 read, 2 write, 3 radio-information read
    int ReadState = 0;
    int WriteState = 0;
};

} // namespace orvik
