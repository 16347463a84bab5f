#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The rules of the test-data dialog's hexadecimal boxes, one box per item.
namespace orvik {

inline constexpr int kTestDataBoxCount = 14;

// What a typed printable character becomes: 0-9 and A-F pass, a-f become capitals,
// everything else is dropped.
std::optional<char> TestDataBoxChar(char typed);

// The text a box settles on after any change: not a number, empty or 0x8000 and above
// give "0"; below 256 the plain form ("0A" gives "A"); 256 and above give "FF", except
// items 3 and 8, which take up to 0x400 and give "400" above it.
std::string SettledTestDataText(int item, const std::string& text);

// An item as its box shows it: uppercase hexadecimal of its 16 bits, no leading zeros.
std::string TestDataBoxText(int16_t value);
// A box's text back as the item it shows; the inverse of TestDataBoxText.
int16_t TestDataBoxValue(const std::string& text);

} // namespace orvik
