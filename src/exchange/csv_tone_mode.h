#pragma once

#include <optional>
#include <string>
#include <string_view>

// How the exchange layout spells a channel's pair of tones: a tone mode and, for "Cross",
// a cross mode saying what each side uses, with the tone values in their own columns.
namespace orvik {

// One side of a channel's squelch: nothing, a CTCSS tone ("88.5") or a DCS code ("023")
// with its polarity.
struct SquelchTone {
    enum class Kind { None, Ctcss, Dcs };
    Kind kind = Kind::None;
    std::string value;
    bool reversed = false; // DCS only: inverted polarity
    bool operator==(const SquelchTone&) const = default;
};

struct CsvToneColumns {
    std::string tone;               // "", "Tone", "TSQL", "DTCS", "Cross"
    std::string rToneFreq = "88.5"; // the TX tone of Tone and Cross
    std::string cToneFreq = "88.5"; // the tone of TSQL, the RX tone of Cross
    std::string dtcsCode = "023";   // both sides of DTCS, the TX code of Cross
    std::string dtcsPolarity = "NN";
    std::string rxDtcsCode = "023"; // the RX code of Cross
    std::string crossMode = "Tone->Tone";
};

// The columns for a channel's TX and RX tones; unused columns keep the layout's defaults.
CsvToneColumns ToneColumns(const SquelchTone& tx, const SquelchTone& rx);

struct TonePair {
    SquelchTone tx, rx;
};

// Which of the tone checks failed, and on which value.
struct ToneFault {
    enum class Kind { ToneMode, CrossMode, Polarity };
    Kind kind;
    std::string value;
};

// The TX and RX tones the columns describe, read as written (tone values are checked
// against the radio's lists elsewhere), or which column makes no sense.
struct ToneReading {
    std::optional<TonePair> tones;
    std::optional<ToneFault> fault;
};
ToneReading ReadToneColumns(const CsvToneColumns& columns);

} // namespace orvik
