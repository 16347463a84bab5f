/*
 * Checks what a write does with block 496, the radio's factory test block, for each way the
 * document can come by test data and for each TestBlockPolicy. Every case builds a fresh LinkBench
 * with test mode on and the radio holding kRadioBlock. A setup lambda then shapes the document,
 * and the bench's progress, notes and prompter records are cleared before the write. The checks
 * cover the radio's held block, the engine's recorded result, the blocks in the radio log, the
 * prompts shown and the final report. Every case must also produce the same progress steps as the
 * first. A second test checks the write-run report in English and Chinese.
 */
#include "files/data_file.h"
#include "files/new_document.h"
#include "link/write_run.h"
#include "support/link_bench.h"
#include "support/plug_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>

namespace orvik {
namespace {

using Block = std::array<uint8_t, 16>;

// What the radio on the bench holds: the high bytes of items 3 and 8 stay below 0x80, so
// every byte is one the program can read back exactly.
const Block kRadioBlock{0x10, 0x20, 0x30, 0x05, 0x00, 0x40, 0x50, 0x60,
                        0x70, 0x7F, 0xFF, 0x80, 0x90, 0xA0, 0xB0, 0xC0};
// The test expects kFileItems to arrive as kFileBlock. Item 3, 0x0304, fills bytes 3 and 4 as
// 0x03, 0x04, and item 8, 0x0910, fills bytes 9 and 10 as 0x09, 0x10. So fourteen items fill the
// sixteen bytes, and the last two zero items have no place in the block.
const TestItems kFileItems{1, 2, 3, 0x0304, 5, 6, 7, 8, 0x0910, 11, 12, 13, 14, 15, 0, 0};
const Block kFileBlock{1, 2, 3, 0x03, 0x04, 5, 6, 7, 8, 0x09, 0x10, 11, 12, 13, 14, 15};

// A data file saved in test mode, with its .ted unless `withTed` is false.
std::filesystem::path savedFile(test::LinkBench& b, const char* name, bool withTed) {
    auto& f = b.ctx.doc.factory;
    // The document gets a radio-ready plug and the file's test items before saving, so the saved
    // file carries those values.
    b.ctx.doc.working = test::RadioReadyPlug();
    TakeTestData(f, kFileItems);
    const auto file = b.app.root.path() / name;
    EXPECT_TRUE(SaveDocument(b.ctx, file));
    // Only the .ted is removed. A case below opens such a .dat and expects NoneInDocument, so the
    // test data travels in the .ted alone.
    if (!withTed)
        std::filesystem::remove(TedPath(file));
    return file;
}

// An ASSERT inside this void helper ends only the helper, not the calling test, so a failed read
// still lets the test go on to its own checks.
void readTheRadio(test::LinkBench& b) {
    b.loadRadioWith(test::RadioReadyPlug());
    ASSERT_TRUE(b.read());
}

// Another radio of the same model, with calibration values of its own.
const Block kOtherRadioBlock{0x11, 0x22, 0x33, 0x01, 0x02, 0x44, 0x55, 0x66,
                             0x77, 0x00, 0x10, 0x88, 0x99, 0xAA, 0xBB, 0xCC};

// What went to the radio in one write, from the radio's own log.
std::vector<int> writtenBlocks(const test::LinkBench& b, std::size_t since) {
    std::vector<int> written;
    // The log keeps every command since the bench started. `since`, the log size taken before the
    // write, skips the commands of any earlier read.
    const auto& log = b.radio.log().commands;
    for (auto it = log.begin() + static_cast<std::ptrdiff_t>(since); it != log.end(); ++it)
        if (it->kind == radiosim::CommandKind::WriteBlock)
            written.push_back(it->address);
    return written;
}

Block heldTestBlock(const test::LinkBench& b) {
    Block held{};
    // The test block is the 16 bytes from offset 496 of the radio's memory.
    std::copy_n(b.radio.memory().begin() + 496, held.size(), held.begin());
    return held;
}

// The test block is the radio's calibration: a write reads the radio's own first and sends
// the document's only when the user gave those values and wants them in this radio.
TEST(TestDataTransfer, AWriteSendsOnlyCalibrationTheUserChoseForThisRadio) {
    struct Case {
        const char* name;
        std::function<void(test::LinkBench&)> makeDocument;
        TestBlockPolicy policy;
        std::deque<Answer> answers; // to the confirmation, then to the question
        // Whether the replace question appears among the prompts shown during the write.
        bool asked;
        std::optional<Block> sent; // nothing: block 496 is not written
        TestBlockResult result;
        const char* reportLine; // after "Write Data Completed.", or nothing
    };
    const auto newDocument = [](test::LinkBench& b) {
        NewDocument(b.ctx);
        b.ctx.doc.working = test::RadioReadyPlug();
    };
    // The document's test data comes from kOtherRadioBlock, while the radio written to holds
    // kRadioBlock, so the two differ.
    const auto readAnotherRadio = [](test::LinkBench& b) {
        b.radio.setTestBlock(kOtherRadioBlock);
        readTheRadio(b);
        b.radio.setTestBlock(kRadioBlock); // the cable moves to this radio
    };
    // A read followed by TakeTestData stands for values the user entered and confirmed in the
    // test-data dialog.
    const auto confirmedInTheDialog = [](test::LinkBench& b) {
        readTheRadio(b);
        TakeTestData(b.ctx.doc.factory, kFileItems);
    };
    // The document is emptied first, so whatever test data it ends up with comes only from the
    // opened file and its .ted.
    const auto openedWithItsTed = [](test::LinkBench& b) {
        const auto file = savedFile(b, "with.dat", true);
        NewDocument(b.ctx);
        ASSERT_TRUE(OpenDocument(b.ctx, file));
    };
    const char* kKeptOther =
        "The radio keeps its own factory test data: the document's was read from another radio.";
    const char* kKept = "The radio keeps its own factory test data.";
    const char* kReplaced = "The radio's factory test data was replaced.";
    using P = TestBlockPolicy;
    using R = TestBlockResult;
    // The "replacing allowed" case shows that even P::Replace keeps the radio's block when the
    // document's data was read from another radio. In "No is the default" no answers are queued,
    // so the question takes its default, No, and the radio keeps its block.
    const Case cases[] = {
        {"new document", newDocument, P::Ask, {}, false, std::nullopt, R::NoneInDocument, nullptr},
        {"read from this radio",
         readTheRadio,
         P::Ask,
         {},
         false,
         std::nullopt,
         R::AlreadyThere,
         nullptr},
        {"read from another radio",
         readAnotherRadio,
         P::Ask,
         {},
         false,
         std::nullopt,
         R::KeptFromOtherRadio,
         kKeptOther},
        {"read from another radio, replacing allowed",
         readAnotherRadio,
         P::Replace,
         {},
         false,
         std::nullopt,
         R::KeptFromOtherRadio,
         kKeptOther},
        {"read, then New",
         [&](test::LinkBench& b) {
             // New after a read drops the data that was read, so the write finds none in the
             // document.
             readTheRadio(b);
             newDocument(b);
         },
         P::Ask,
         {},
         false,
         std::nullopt,
         R::NoneInDocument,
         nullptr},
        {"confirmed in the dialog, No is the default",
         confirmedInTheDialog,
         P::Ask,
         {},
         true,
         std::nullopt,
         R::KeptByChoice,
         kKept},
        {"confirmed in the dialog, Yes",
         confirmedInTheDialog,
         P::Ask,
         {Answer::Ok, Answer::Yes},
         true,
         kFileBlock,
         R::Replaced,
         kReplaced},
        {"opened with its .ted, Yes",
         openedWithItsTed,
         P::Ask,
         {Answer::Ok, Answer::Yes},
         true,
         kFileBlock,
         R::Replaced,
         kReplaced},
        {"opened with its .ted, --test-data",
         openedWithItsTed,
         P::Replace,
         {},
         false,
         kFileBlock,
         R::Replaced,
         kReplaced},
        {"opened with its .ted, without --test-data",
         openedWithItsTed,
         P::Keep,
         {},
         false,
         std::nullopt,
         R::KeptByChoice,
         kKept},
        {"opened without a .ted after a read",
         [](test::LinkBench& b) {
             // Opening the .dat after a read replaces the read data. With no .ted beside the file,
             // the document ends with none.
             const auto file = savedFile(b, "without.dat", false);
             readTheRadio(b);
             ASSERT_TRUE(OpenDocument(b.ctx, file));
         },
         P::Ask,
         {},
         false,
         std::nullopt,
         R::NoneInDocument,
         nullptr},
    };
    // Taken from the first case. Every later case must match it, so asking the question or sending
    // block 496 never changes the progress steps.
    std::optional<std::vector<int>> usualProgress;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::LinkBench b;
        b.ctx.doc.factory.TestModeEnabled = true;
        b.radio.setTestBlock(kRadioBlock);
        c.makeDocument(b);
        // Taken after setup, so writtenBlocks counts only what this write sends.
        const auto earlier = b.radio.log().commands.size();
        // Clearing these records leaves only the write's own progress, trace notes and prompts to
        // check. The prompter's answers are then replaced by the case's.
        b.progress.clear();
        b.notes.clear();
        b.app.prompter.shown.clear();
        b.app.prompter.answers = c.answers;
        b.engine.setTestBlockPolicy(c.policy);

        ASSERT_TRUE(b.write());
        // When nothing is sent, the radio must still hold its own kRadioBlock.
        EXPECT_EQ(heldTestBlock(b), c.sent.value_or(kRadioBlock));
        EXPECT_EQ(b.engine.lastTestBlock(), c.result);

        const auto written = writtenBlocks(b, earlier);
        ASSERT_FALSE(written.empty());
        // When block 496 is sent, it is the first block written.
        EXPECT_EQ(written.front() == 496, c.sent.has_value());
        // A write always sends 27 + 26 = 53 blocks, and 54 when block 496 is included. The next
        // line checks that block 496 never appears twice.
        EXPECT_EQ(written.size(), 27u + 26u + (c.sent ? 1u : 0u));
        EXPECT_EQ(std::count(written.begin(), written.end(), 496), c.sent ? 1 : 0);
        ASSERT_FALSE(b.notes.empty()) << "the trace says what became of block 496";
        EXPECT_NE(b.notes.back().find("block 496"), std::string::npos);

        const auto& shown = b.app.prompter.shown;
        const auto question =
            std::find(shown.begin(), shown.end(), "Replace this radio's factory test data?");
        EXPECT_EQ(question != shown.end(), c.asked);
        if (question != shown.end()) {
            const auto at = static_cast<std::size_t>(question - shown.begin());
            // `kinds` is not cleared with `shown`, so it can hold older entries at its front. The
            // offset lines the two up: with 5 kinds, 3 shown and the question at index 1, this
            // reads kinds[3].
            EXPECT_EQ(b.app.prompter.kinds[b.app.prompter.kinds.size() - shown.size() + at].second,
                      Buttons::YesNoDefaultNo);
        }
        // With a report line, the final message is "Write Data Completed.", then CRLF, then that
        // line. Without one, the message is that first sentence alone.
        std::string report = "Write Data Completed.";
        if (c.reportLine) {
            report += "\r\n";
            report += c.reportLine;
        }
        EXPECT_EQ(shown.back(), report);
        if (!usualProgress)
            usualProgress = b.progress;
        EXPECT_EQ(b.progress, *usualProgress);
    }
}

// A write with a backup or a verify reports the test block in its own summary.
TEST(TestDataTransfer, TheWriteRunReportSaysTheRadioKeptItsCalibration) {
    test::LinkBench b;
    WriteOutcome outcome;
    outcome.testBlock = TestBlockResult::KeptFromOtherRadio;
    // The outcome says the radio kept its block because the document's came from another radio.
    // The report must exist and carry that sentence.
    const auto report = WriteRunReport(b.ctx, WritePlan{false, {}, true, false}, outcome);
    ASSERT_TRUE(report);
    EXPECT_NE(report->text.find("keeps its own factory test data"), std::string::npos);
    // The same report is built again after switching to Chinese, and must carry the Chinese
    // wording.
    b.ctx.lang.LanguageIndex = kChinese;
    EXPECT_NE(WriteRunReport(b.ctx, WritePlan{false, {}, true, false}, outcome)
                  ->text.find("对讲机保留了自己的出厂测试数据"),
              std::string::npos);
}

} // namespace
} // namespace orvik
