#pragma once

#include "text/text_table.h"

#include <array>

namespace orvik {

inline constexpr int kKeyFunctionCount = 16;

// Captions of the Key Setting window and the names of the key functions by code.
struct KeyAssignmTexts {
    TextTable Caption;
    std::array<TextTable, kKeyFunctionCount> Functions;
};

void LoadKeyAssignmTexts(KeyAssignmTexts& t);

} // namespace orvik
