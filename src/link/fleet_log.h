#pragma once

#include "link/fleet_record.h"

#include <array>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

namespace orvik {

// A record's fields in the log's column order, with its result and reason in the words given.
std::array<std::string, 10> FleetRecordFields(const FleetRecord& record, const std::string& result,
                                              const std::string& reason);

// The header line of a session log; the column names stay English for tools.
std::string FleetLogHeader();
// One radio's row: quoted where a field holds a comma, a quote or a line break; the reason
// in English.
std::string FleetLogRow(const FleetRecord& record);

// "group-20261213-140205.csv": where a session started at `local` logs by default.
std::string FleetLogFileName(const std::tm& local);
// "2026-12-13 14:02:05"
std::string FleetLogTime(const std::tm& local);

// Starts a log (the header, unless the file already holds lines) and adds rows, each on the
// disk before the call returns.
std::error_code OpenFleetLog(const std::filesystem::path& file);
std::error_code AppendFleetLog(const std::filesystem::path& file, const FleetRecord& record);

} // namespace orvik
