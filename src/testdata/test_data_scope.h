#pragma once

#include "codeplug/document.h"
#include "testdata/test_data_texts.h"
#include "text/message_texts.h"
#include "text/voice.h"

namespace orvik {

// What the factory test-data dialog and its files read and change.
struct TestDataScope : Voice {
    Document& doc;
    const TestDataTexts& testData;
    const MessageTexts& msg;
};

} // namespace orvik
