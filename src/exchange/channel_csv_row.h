#pragma once

#include "exchange/csv_text.h"
#include "exchange/csv_tone_mode.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvik {

struct CsvScope;

// The columns of the channel exchange layout, in the order an export writes them.
enum class CsvColumn {
    Location,
    Name,
    Frequency,
    Duplex,
    Offset,
    Tone,
    rToneFreq,
    cToneFreq,
    DtcsCode,
    DtcsPolarity,
    RxDtcsCode,
    CrossMode,
    Mode,
    TStep,
    Skip,
    Power,
    Comment,
    URCALL,
    RPT1CALL,
    RPT2CALL,
    DVCODE
};
inline constexpr std::array<std::string_view, 21> kCsvColumnNames{
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE"};

// The radio's two power levels as the layout writes power, in watts: a handheld's usual
// full and reduced output. Read back, 2.5 W and above is the high level.
inline constexpr std::string_view kHighPowerWatts = "5.0W";
inline constexpr std::string_view kLowPowerWatts = "1.0W";
inline constexpr double kHighPowerFromWatts = 2.5;

// Where each known column sits in a file's records, found by its header name.
struct CsvHeader {
    std::array<std::optional<std::size_t>, kCsvColumnNames.size()> at;
    bool has(CsvColumn c) const { return at[static_cast<std::size_t>(c)].has_value(); }
};
CsvHeader ReadCsvHeader(const CsvRecord& header);

// One row as a channel, every value already checked against the radio and the band.
struct CsvChannel {
    int line = 0;
    int location = 0;
    std::string rx; // "435.12500"
    std::string tx; // the same, empty for no TX
    SquelchTone txTone, rxTone;
    std::optional<bool> highPower; // nothing: the channel keeps its own power
    bool wide = true;
    bool scan = true;
    bool named = false; // a Name or Comment the radio has no place for
};

// The channel a row describes, or why it cannot be one (in the current language).
// `location` is the row's channel number whenever it reads as one, even when the row is
// refused for another reason.
struct CsvRowReading {
    std::optional<CsvChannel> channel;
    std::string reason;
    int location = 0;
};
CsvRowReading ReadChannelRow(const CsvScope& ctx, const CsvHeader& header, const CsvRecord& row);

} // namespace orvik
