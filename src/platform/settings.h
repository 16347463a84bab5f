#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orvik {

// What survives between runs in the program folder.
struct Settings {
    bool FirstRun = false;
    std::string CommPort;                // a port name; "COMn" on Windows
    std::array<int16_t, 3> RadioFlags{}; // set once a radio reports them, never cleared
    std::string SavedNumericLocale;      // restored at exit
    // The batch editor's edit items, as "BatchFun.ini" holds them; read at start-up.
    std::array<uint8_t, 20> BatchEditItems{};
};

} // namespace orvik
