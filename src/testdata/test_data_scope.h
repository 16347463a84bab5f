#pragma once

#include "codeplug/document.h"
#include "text/voice.h"

namespace orvik {

struct MessageTexts;
struct TestDataTexts;

// What the factory test-data dialog and its files read and change.
struct TestDataScope : Voice {
    Document& doc;
    const TestDataTexts& testData;
    const MessageTexts& msg;
};

} // namespace orvik
