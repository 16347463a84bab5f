#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvik {

// The value of a text that reads as a number ("435.125", " -3 ", "1e2", ".5"), or
// nothing. Always with "." as the decimal point, whatever the user's locale says.
std::optional<double> ParseNumber(std::string_view text);

// The value written the shortest way that reads back exactly ("400", "12.5").
std::string PlainNumber(double value);

// Fixed-point text with `decimals` places and at least `intDigits` integer digits,
// zero-padded: FormatFixed(5.5, 3, 5) is "005.50000".
std::string FormatFixed(double value, int intDigits, int decimals);

// Nearest integer, a tie going to the even neighbour.
long long WholeToEven(double value);

// The value of a hexadecimal digit, or -1.
int HexDigitValue(char c);

} // namespace orvik
