#include "files/data_file.h"
#include "files/new_document.h"
#include "support/link_bench.h"
#include "support/plug_files.h"

#include <gtest/gtest.h>

#include <functional>

namespace orvik {
namespace {

using Block = std::array<uint8_t, 16>;

// What the radio on the bench holds: the high bytes of items 3 and 8 stay below 0x80, so
// every byte is one the program can read back exactly.
const Block kRadioBlock{0x10, 0x20, 0x30, 0x05, 0x00, 0x40, 0x50, 0x60,
                        0x70, 0x7F, 0xFF, 0x80, 0x90, 0xA0, 0xB0, 0xC0};
const TestItems kFileItems{1, 2, 3, 0x0304, 5, 6, 7, 8, 0x0910, 11, 12, 13, 14, 15, 0, 0};
const Block kFileBlock{1, 2, 3, 0x03, 0x04, 5, 6, 7, 8, 0x09, 0x10, 11, 12, 13, 14, 15};

// A data file saved in test mode, with its .ted unless `withTed` is false.
std::filesystem::path savedFile(test::LinkBench& b, const char* name, bool withTed) {
    auto& f = b.ctx.doc.factory;
    b.ctx.doc.working = test::RadioReadyPlug();
    TakeTestData(f, kFileItems);
    const auto file = b.app.root.path() / name;
    EXPECT_TRUE(SaveDocument(b.ctx, file));
    if (!withTed)
        std::filesystem::remove(TedPath(file));
    return file;
}

void readTheRadio(test::LinkBench& b) {
    b.loadRadioWith(test::RadioReadyPlug());
    ASSERT_TRUE(b.read());
}

TEST(TestDataTransfer, AWriteSendsOnlyTheDocumentsOwnCalibration) {
    struct Case {
        const char* name;
        std::function<void(test::LinkBench&)> makeDocument;
        std::optional<Block> sent; // nothing: block 496 is skipped
    };
    const Case cases[] = {
        {"new document",
         [](test::LinkBench& b) {
             NewDocument(b.ctx);
             b.ctx.doc.working = test::RadioReadyPlug();
         },
         std::nullopt},
        {"read from the radio", readTheRadio, kRadioBlock},
        {"read, then New",
         [](test::LinkBench& b) {
             readTheRadio(b);
             NewDocument(b.ctx);
             b.ctx.doc.working = test::RadioReadyPlug();
         },
         std::nullopt},
        {"opened with its .ted",
         [](test::LinkBench& b) {
             const auto file = savedFile(b, "with.dat", true);
             NewDocument(b.ctx);
             ASSERT_TRUE(OpenDocument(b.ctx, file));
         },
         kFileBlock},
        {"opened without a .ted after a read",
         [](test::LinkBench& b) {
             const auto file = savedFile(b, "without.dat", false);
             readTheRadio(b);
             ASSERT_TRUE(OpenDocument(b.ctx, file));
         },
         std::nullopt},
    };
    std::optional<std::vector<int>> usualProgress;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::LinkBench b;
        b.ctx.doc.factory.TestModeEnabled = true;
        b.radio.setTestBlock(kRadioBlock);
        c.makeDocument(b);
        const auto earlier = b.radio.log().commands.size();
        b.progress.clear();
        b.app.prompter.shown.clear();

        ASSERT_TRUE(b.write());
        const auto& m = b.radio.memory();
        Block after{};
        std::copy(m.begin() + 496, m.begin() + 512, after.begin());
        EXPECT_EQ(after, c.sent.value_or(kRadioBlock));

        const auto& log = b.radio.log().commands;
        std::vector<int> written;
        for (auto it = log.begin() + static_cast<std::ptrdiff_t>(earlier); it != log.end(); ++it)
            if (it->kind == radiosim::CommandKind::WriteBlock)
                written.push_back(it->address);
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written.front() == 496, c.sent.has_value());
        EXPECT_EQ(written.size(), 27u + 26u + (c.sent ? 1u : 0u));
        EXPECT_EQ(b.notes.size(), c.sent ? 0u : 1u) << "a skipped block is said in the trace";

        EXPECT_EQ(b.app.prompter.shown.back(), "Write Data Completed.");
        if (!usualProgress)
            usualProgress = b.progress;
        EXPECT_EQ(b.progress, *usualProgress);
    }
}

} // namespace
} // namespace orvik
