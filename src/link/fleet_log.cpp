/*
 * Writes a group write's session log as CSV: a header once, then one row per radio, each added
 * through AppendSynced. FleetRecordFields puts a record into column order, field() quotes a cell
 * where needed, and formatted() builds both the default file name and the time column from one
 * broken-down local time. OpenFleetLog has to run before AppendFleetLog, since only it makes the
 * folder and writes the header.
 */
#include "link/fleet_log.h"

#include "platform/append_file.h"

#include <cstdio>

namespace orvik {
namespace {

// Cells without a comma, quote, CR or LF go out as they are; otherwise each inner quote is doubled
// and the whole is wrapped, so a"b,c becomes "a""b,c".
std::string field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Always passes six ints in the order year, month, day, hour, minute, second, so every format must
// take exactly those six in that order; tm_year counts from 1900 and tm_mon from 0, hence the
// additions. snprintf cuts the text at 95 characters.
std::string formatted(const char* format, const std::tm& local) {
    char text[96];
    std::snprintf(text, sizeof text, format, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

} // namespace

const char* FleetResultWord(FleetResult result) {
    switch (result) {
    case FleetResult::Verified:
        return "verified";
    case FleetResult::Written:
        return "written";
    case FleetResult::Refused:
        return "refused";
    // Failed and any value outside the enum both end in "failed" below.
    case FleetResult::Failed:
        break;
    }
    return "failed";
}

std::string FleetLogHeader() {
    return "position,time,model,band,version,serial_number,self_id,backup_file,result,reason\n";
}

std::array<std::string, 10> FleetRecordFields(const FleetRecord& r, const std::string& result,
                                              const std::string& reason) {
    return {std::to_string(r.position), r.time, r.model, r.band, r.version, r.serial, r.selfId,
            r.backupFile.string(),      result, reason};
}

std::string FleetLogRow(const FleetRecord& r) {
    // The reason always goes in English, whatever language the window uses.
    const auto fields = FleetRecordFields(r, FleetResultWord(r.result), r.reason[kEnglish]);
    std::string row = field(fields[0]);
    for (std::size_t i = 1; i < fields.size(); ++i)
        row += "," + field(fields[i]);
    return row + "\n";
}

std::string FleetLogFileName(const std::tm& local) {
    return formatted("group-%04d%02d%02d-%02d%02d%02d.csv", local);
}

std::string FleetLogTime(const std::tm& local) {
    return formatted("%04d-%02d-%02d %02d:%02d:%02d", local);
}

std::error_code OpenFleetLog(const std::filesystem::path& file) {
    std::error_code ec;
    // A bare file name has no parent and skips this; otherwise missing folders are made so the
    // append below can create the file.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    if (ec)
        return ec;
    // The header goes only to a missing or empty file, so reopening an existing log keeps adding
    // rows under its first header; an existing file still gets an empty append, so an unwritable
    // log is reported here too.
    const bool fresh =
        !std::filesystem::exists(file, ec) || std::filesystem::file_size(file, ec) == 0;
    return AppendSynced(file, fresh ? FleetLogHeader() : std::string());
}

std::error_code AppendFleetLog(const std::filesystem::path& file, const FleetRecord& record) {
    return AppendSynced(file, FleetLogRow(record));
}

} // namespace orvik
