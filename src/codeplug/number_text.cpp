/*
 * Converts between numbers and text with charconv, so "." is the decimal point whatever the
 * locale. ParseNumber and PlainNumber read and write plain values. FormatFixed gives the
 * zero-padded fixed-point text used for display. WholeToEven and HexDigitValue are small helpers
 * for rounding and hex parsing.
 */
#include "codeplug/number_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace orvik {

std::optional<double> ParseNumber(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    // A leading '+' is removed here because from_chars rejects it.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    // from_chars accepts inf and nan spellings and hex floats; the program never does.
    for (char c : text)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == 'e' ||
              c == 'E' || c == '+'))
            return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars must use up the whole text, so "1.2.3" (parsed only to "1.2") and "1e" (parsed
    // only to "1") both give nothing.
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string PlainNumber(double value) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    // If to_chars fails, the text is "0".
    return ec == std::errc{} ? std::string(buf, end) : std::string("0");
}

std::string FormatFixed(double value, int intDigits, int decimals) {
    char buf[64];
    const auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, decimals);
    std::string digits = ec == std::errc{} ? std::string(buf, end) : std::string("0");
    const auto point = digits.find('.');
    const int integerPart = static_cast<int>(point == std::string::npos ? digits.size() : point);
    // For FormatFixed(5.5, 3, 5), to_chars gives "5.50000" with one integer digit, so two zeros
    // are put in front.
    if (integerPart < intDigits)
        digits.insert(0, static_cast<std::size_t>(intDigits - integerPart), '0');
    // A value that rounds to all zeros gets no sign: -0.000001 with five decimals is "000.00000".
    const bool negative = value < 0 && digits.find_first_not_of("0.") != std::string::npos;
    return negative ? "-" + digits : digits;
}

long long WholeToEven(double value) {
    const double floor = std::floor(value);
    const double diff = value - floor;
    long long n = static_cast<long long>(floor);
    // 2.5 stays 2 and 3.5 becomes 4. For -2.5, floor gives -3, which is odd, so it becomes -2.
    if (diff > 0.5 || (diff == 0.5 && (n % 2 != 0)))
        ++n;
    return n;
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace orvik
