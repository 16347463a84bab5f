#include "testdata/test_data_box.h"

#include "codeplug/number_text.h"

#include <cstdio>

namespace orvik {
namespace {

constexpr long kTooLarge = 0x8000;
constexpr long kWideLimit = 0x400;

bool isWide(int item) {
    return item == 3 || item == 8;
}

// The number `text` spells in hexadecimal, stopping once it reaches `cap`; nothing when
// it is empty or holds anything else.
std::optional<long> hexValue(const std::string& text, long cap) {
    if (text.empty())
        return std::nullopt;
    long v = 0;
    for (char c : text) {
        const int d = HexDigitValue(c);
        if (d < 0)
            return std::nullopt;
        if (v < cap)
            v = v * 16 + d;
    }
    return v;
}

std::string hexText(long v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%lX", v);
    return buf;
}

} // namespace

std::optional<char> TestDataBoxChar(char typed) {
    if (typed >= 'a' && typed <= 'f')
        return static_cast<char>(typed - 'a' + 'A');
    if (HexDigitValue(typed) >= 0)
        return typed;
    return std::nullopt;
}

std::string SettledTestDataText(int item, const std::string& text) {
    const auto v = hexValue(text, kTooLarge);
    if (!v || *v >= kTooLarge)
        return "0";
    if (*v < 256)
        return hexText(*v);
    if (!isWide(item))
        return "FF";
    return *v > kWideLimit ? hexText(kWideLimit) : hexText(*v);
}

std::string TestDataBoxText(int16_t value) {
    return hexText(static_cast<uint16_t>(value));
}

int16_t TestDataBoxValue(const std::string& text) {
    return static_cast<int16_t>(static_cast<uint16_t>(hexValue(text, 0x10000).value_or(0)));
}

} // namespace orvik
