#include "codeplug/tone_codec.h"

#include "codeplug/number_text.h"
#include "codeplug/tone_lists.h"
#include "platform/hex_text.h"

#include <algorithm>
#include <charconv>

namespace orvik {
namespace {

constexpr int kNoTone = 0xFFFF;
constexpr int kCtcssCode = 0x100;
constexpr int kDcsNormalCode = 0x200;
constexpr int kDcsInvertedCode = 0x300;
constexpr int kOtherToneCode = 0x8000;

// Typed tones are bounded to 50.0 .. 260.0 Hz before they become a code; the bound here
// only keeps an absurd entry from overflowing on the way.
int tenthsOfHz(double hz) {
    return static_cast<int>(WholeToEven(std::clamp(hz * 10, -1e9, 1e9)));
}

int dcsIndex(std::string_view name, char polarity) {
    for (std::size_t i = 0; i < kDcsCodes.size(); ++i)
        if (name == DcsName(i, polarity))
            return static_cast<int>(i);
    return -1;
}

int ctcssIndex(std::string_view name) {
    const auto it = std::find(kCtcssTones.begin(), kCtcssTones.end(), name);
    return it == kCtcssTones.end() ? -1 : static_cast<int>(it - kCtcssTones.begin());
}

std::string hexCode(int code) {
    return HexText(static_cast<uint32_t>(code), 4);
}

} // namespace

int ToneListIndex(ToneSection section, std::string_view name) {
    const int index = section == ToneSection::DcsNormal     ? dcsIndex(name, kDcsNormal)
                      : section == ToneSection::DcsInverted ? dcsIndex(name, kDcsInverted)
                                                            : ctcssIndex(name);
    if (index >= 0)
        return index;
    const auto value = ParseNumber(name);
    return value ? tenthsOfHz(*value) : 0;
}

std::string ToneTextToCode(std::string_view name, std::string_view noneText) {
    if (name.empty())
        return {};
    if (name == noneText)
        return hexCode(kNoTone);
    if (name.back() == kDcsNormal)
        return hexCode(kDcsNormalCode + ToneListIndex(ToneSection::DcsNormal, name));
    if (name.back() == kDcsInverted)
        return hexCode(kDcsInvertedCode + ToneListIndex(ToneSection::DcsInverted, name));

    const auto hz = ParseNumber(name);
    if (!hz)
        return {};
    const int tenths = tenthsOfHz(*hz);
    const int index = tenths < 500    ? 0
                      : tenths > 2600 ? static_cast<int>(kCtcssTones.size()) - 1
                                      : ToneListIndex(ToneSection::Ctcss, name);
    // A listed tone is an index; anything else in range is its tenths of Hz (500..2600).
    return hexCode(index < 100 ? kCtcssCode + index : kOtherToneCode + index);
}

std::string ToneCodeToText(std::string_view code, std::string_view noneText) {
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), value, 16);
    if (code.size() != 4 || ec != std::errc{} || end != code.data() + code.size())
        return {};
    if (value == kNoTone)
        return std::string(noneText);
    if (value >= kOtherToneCode)
        return FormatFixed((value - kOtherToneCode) / 10.0, 1, 1);

    // An index past its own list names no tone; reading on into the next family's
    // names would show a tone the radio does not use.
    const std::size_t index = value & 0xFF;
    switch (static_cast<int>(value >> 8)) {
    case kDcsNormalCode >> 8:
        return index < kDcsCodes.size() ? DcsName(index, kDcsNormal) : std::string{};
    case kDcsInvertedCode >> 8:
        return index < kDcsCodes.size() ? DcsName(index, kDcsInverted) : std::string{};
    default:
        return index < kCtcssTones.size() ? std::string(kCtcssTones[index]) : std::string{};
    }
}

} // namespace orvik
