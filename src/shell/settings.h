#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orvik {

// What survives between runs in the program folder.
struct Settings {
    bool FirstRun = false;
    std::string CommPort;                     // a port name; "COMn" on Windows
    std::array<int16_t, 3> RadioFlags{};      // set once a radio reports them, never cleared
    std::string SavedNumericLocale;           // restored at exit
    std::array<uint8_t, 20> BatchEditItems{}; // the batch editor's items, "BatchFun.ini"
};

} // namespace orvik
