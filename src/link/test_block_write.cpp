/*
 * Decides what a write in factory test mode does with the radio's 16-byte test block, then turns
 * that decision into a translated report line and an English trace note. DecideTestBlock runs once
 * the radio's own block has been read, and both text functions take its result.
 */
#include "link/test_block_write.h"

#include "link/link_scope.h"
#include "link/write_run_texts.h"

namespace orvik {

TestBlockResult DecideTestBlock(const FactoryTestData& f, const TestBlockBytes& radio,
                                TestBlockPolicy policy) {
    // The checks run in this order, so a document outside test mode is never compared with the
    // radio's block.
    if (!f.TestModeEnabled)
        return TestBlockResult::NotInTestMode;
    if (!f.TestDataValid)
        return TestBlockResult::NoneInDocument;
    // Equal bytes end here, under any policy, with nothing sent.
    if (PackTestBlock(f.TestData) == radio)
        return TestBlockResult::AlreadyThere;
    // A radio's calibration is its own: values read from radio A are never right for B.
    if (f.TestDataFromRadio)
        return TestBlockResult::KeptFromOtherRadio;
    // The policy is consulted only when the user's own values differ from the radio's.
    switch (policy) {
    case TestBlockPolicy::Ask:
        return TestBlockResult::AskFirst;
    case TestBlockPolicy::Replace:
        return TestBlockResult::Replaced;
    case TestBlockPolicy::Keep:
        break;
    }
    return TestBlockResult::KeptByChoice;
}

std::string TestBlockReportLine(const LinkScope& ctx, TestBlockResult result) {
    const auto& t = ctx.writeRun;
    switch (result) {
    case TestBlockResult::KeptFromOtherRadio:
        return ctx.tr(t.TestBlockKeptFromOtherRadio);
    case TestBlockResult::KeptByChoice:
        return ctx.tr(t.TestBlockKept);
    case TestBlockResult::Replaced:
        return ctx.tr(t.TestBlockReplaced);
    // NotInTestMode, NoneInDocument, AlreadyThere and AskFirst add no line to the report.
    default:
        return {};
    }
}

std::string TestBlockTraceNote(TestBlockResult result) {
    switch (result) {
    case TestBlockResult::NotInTestMode:
        return {};
    case TestBlockResult::NoneInDocument:
        return "test data not written (block 496): the document holds none of its own; the "
               "radio keeps its values";
    case TestBlockResult::AlreadyThere:
        return "test data not written (block 496): the radio already holds it";
    case TestBlockResult::KeptFromOtherRadio:
        return "test data not written (block 496): the document's was read from another "
               "radio; this radio keeps its own";
    case TestBlockResult::KeptByChoice:
        return "test data not written (block 496): not asked for; the radio keeps its own";
    case TestBlockResult::AskFirst:
        return "test data differs from the radio's (block 496): asking";
    case TestBlockResult::Replaced:
        return "test data written (block 496): replaces the radio's own";
    }
    // This is reached only for a value outside the enumeration.
    return {};
}

} // namespace orvik
