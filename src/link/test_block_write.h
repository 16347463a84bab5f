#pragma once

#include "codeplug/factory_test_data.h"

#include <array>
#include <cstdint>
#include <string>

namespace orvik {

struct LinkScope;

// What a write in factory test mode may do with the radio's own test block when the
// document's values differ from it.
enum class TestBlockPolicy {
    Ask,     // the window asks before it replaces a radio's calibration
    Replace, // the user said so beforehand (the command line's --test-data)
    Keep,    // never replaced (the command line without --test-data, a group write)
};

// What happened to the radio's test block in the last write.
enum class TestBlockResult {
    NotInTestMode,
    NoneInDocument,     // nothing of the document's own to send
    AlreadyThere,       // the radio holds the document's values
    KeptFromOtherRadio, // the document's values are another radio's, read earlier
    KeptByChoice,       // the user's values were not sent: refused, or not asked for
    AskFirst,           // the user's values differ: the user decides
    Replaced,
};

using TestBlockBytes = std::array<uint8_t, 16>;

// The decision, once the radio's own block has been read: AskFirst under Ask only.
TestBlockResult DecideTestBlock(const FactoryTestData& f, const TestBlockBytes& radio,
                                TestBlockPolicy policy);

// The line the write report adds, in the current language; empty when there is nothing
// the user needs to know.
std::string TestBlockReportLine(const LinkScope& ctx, TestBlockResult result);
// The same for the trace, in English.
std::string TestBlockTraceNote(TestBlockResult result);

} // namespace orvik
