/*
 * Converts between test item values and the hex text in the dialog's boxes, and settles typed text
 * into the range each item allows.
 */
#include "testdata/test_data_box.h"

#include "codeplug/number_text.h"
#include "platform/hex_text.h"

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
        // Digits stop adding once v reaches cap, so long input cannot overflow, though every
        // character is still checked. Example: "123456" with cap 0x8000 gives 0x12345.
        if (v < cap)
            v = v * 16 + d;
    }
    return v;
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
    // Examples: "1234" in item 5 is above 255, so "FF"; in item 3 it is above kWideLimit, so
    // 0x400. "9000" reaches kTooLarge and gives "0".
    if (!v || *v >= kTooLarge)
        return "0";
    if (*v < 256)
        return HexText(*v);
    if (!isWide(item))
        return "FF";
    return *v > kWideLimit ? HexText(kWideLimit) : HexText(*v);
}

std::string TestDataBoxText(int16_t value) {
    // Through uint16_t, so a negative value shows as its unsigned 16-bit value, -1 as FFFF.
    return HexText(static_cast<uint16_t>(value));
}

int16_t TestDataBoxValue(const std::string& text) {
    // The cap of 0x10000 lets any four-digit value through before the cast wraps it to 16 bits.
    // Empty or unreadable text gives 0.
    return static_cast<int16_t>(static_cast<uint16_t>(hexValue(text, 0x10000).value_or(0)));
}

} // namespace orvik
