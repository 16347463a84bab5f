#pragma once

#include "text/text_table.h"

#include <array>

namespace orvik {

// Captions of the test-data dialog. The item labels read the same in both languages.
struct TestDataTexts {
    TextTable Caption;
    TextTable Load;
    TextTable Save;
    TextTable FileFilter;
    TextTable NoTestData;
    TextTable WrongSize; // %1 file, %2 its size, %3 the size of test data
    std::array<const char*, 14> ItemLabels{};
};

void LoadTestDataTexts(TestDataTexts& t);

} // namespace orvik
