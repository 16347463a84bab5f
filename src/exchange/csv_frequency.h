#pragma once

#include <optional>
#include <string>
#include <string_view>

// Frequencies of the exchange layout are MHz with six decimals ("435.125000"). They are
// read exactly, in whole Hz, so that a value the radio's 10 Hz storage cannot hold is
// seen rather than rounded.
namespace orvik {

struct MhzReading {
    enum class Status { Ok, NotNumber, TooFine };
    Status status = Status::NotNumber;
    long long hz = 0;
};

// "435.125", "435.125000", " 5 " (no sign, no exponent). TooFine: more precise than 10 Hz.
MhzReading ReadMhz(std::string_view text);

// "435.125000".
std::string MhzText(long long hz);

// "435.12500", the way the channel fields take a frequency; `hz` a multiple of 10.
std::string ChannelFreqText(long long hz);

// The Hz of a stored frequency (eight digits in units of 10 Hz), or nothing when it holds
// none or no number.
std::optional<long long> StoredHz(std::string_view stored);

} // namespace orvik
