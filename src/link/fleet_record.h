#pragma once

#include "text/text_table.h"

#include <filesystem>
#include <string>

namespace orvik {

enum class FleetResult { Verified, Written, Refused, Failed };

// One radio of a group write, as the log and the window keep it.
struct FleetRecord {
    int position = 0;    // 1 for the first radio of the session
    std::string time;    // when it was done, "2026-12-13 14:02:05"
    std::string model;   // as the radio names itself
    std::string band;    // the radio's band label
    std::string version; // as the radio sends it ("V300")
    std::string serial;  // empty when the radio reports none
    std::string selfId;  // the Self ID written, empty when none was counted
    std::filesystem::path backupFile;
    FleetResult result = FleetResult::Failed;
    TextTable reason; // why it was refused or failed; empty otherwise
};

// The result as tools read it in the log: verified, written, refused, failed.
const char* FleetResultWord(FleetResult result);

} // namespace orvik
