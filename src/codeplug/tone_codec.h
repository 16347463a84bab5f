#pragma once

#include <string>
#include <string_view>

// A ToneCode is four upper-case hex digits: "FFFF" none, 01xx a standard CTCSS tone by
// index, 02xx/03xx a DCS code by index with normal/inverted polarity, 8hhh any other
// tone in tenths of Hz. The radio takes the two bytes as they are.
namespace orvik {

enum class ToneSection { DcsNormal = 1, DcsInverted = 2, Ctcss = 3 };

// The 0-based index of `name` in the section's list. An unlisted number gives its
// tenths of Hz, anything else 0, so an unknown DCS name falls back to D017.
int ToneListIndex(ToneSection section, std::string_view name);

// The code for a tone name as the user typed or picked it, or an empty text when it
// cannot be a tone: the field then keeps its previous code.
std::string ToneTextToCode(std::string_view name, std::string_view noneText);

// The tone name shown for a code, or an empty text for a code that names no tone.
std::string ToneCodeToText(std::string_view code, std::string_view noneText);

} // namespace orvik
