/*
 * Converts frequency text between MHz decimals and whole Hz. ReadMhz parses trimmed digits
 * exactly, with no floating point, and flags values the radio's 10 Hz storage cannot hold. MhzText
 * and ChannelFreqText format Hz back as six- or five-decimal MHz. StoredHz turns a stored count of
 * 10 Hz units into Hz.
 */
#include "exchange/csv_frequency.h"

#include "exchange/csv_text.h"

#include <cctype>
#include <cstdio>

namespace orvik {
namespace {

bool allDigits(std::string_view s) {
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Enough for any radio band, small enough that no sum of Hz overflows.
constexpr std::size_t kMaxWholeMhzDigits = 6;

} // namespace

// The fraction is padded or cut to six digits. For example, "435.125" becomes 435 then 125000,
// giving 435125000 Hz. "435.123456" ends in 6 Hz, so it is TooFine. "435.1250001" is also TooFine,
// through its seventh digit, although hz is 435125000.
MhzReading ReadMhz(std::string_view text) {
    text = TrimField(text);
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // A lone "." or blank text is refused. ".5" passes with an empty whole part, and "5." passes
    // with an empty fraction.
    if ((whole.empty() && fraction.empty()) || whole.size() > kMaxWholeMhzDigits ||
        !allDigits(whole) || !allDigits(fraction))
        return {};
    long long hz = 0;
    for (char c : whole)
        hz = hz * 10 + (c - '0');
    for (std::size_t i = 0; i < 6; ++i)
        hz = hz * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    const bool finerDigits =
        fraction.size() > 6 && fraction.find_first_not_of('0', 6) != std::string_view::npos;
    if (finerDigits || hz % 10 != 0)
        return {MhzReading::Status::TooFine, hz};
    return {MhzReading::Status::Ok, hz};
}

std::string MhzText(long long hz) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld.%06lld", hz / 1000000, hz % 1000000);
    return buf;
}

std::string ChannelFreqText(long long hz) {
    char buf[32];
    // Drops the last Hz digit and pads the MHz to three places: 435125000 Hz gives "435.12500",
    // and 50000000 Hz gives "050.00000".
    std::snprintf(buf, sizeof buf, "%03lld.%05lld", hz / 1000000, hz % 1000000 / 10);
    return buf;
}

std::optional<long long> StoredHz(std::string_view stored) {
    // Eight digits times ten stays far inside long long. An empty field counts as no frequency,
    // not as zero.
    if (stored.empty() || stored.size() > 8 || !allDigits(stored))
        return std::nullopt;
    long long units = 0;
    for (char c : stored)
        units = units * 10 + (c - '0');
    return units * 10;
}

} // namespace orvik
