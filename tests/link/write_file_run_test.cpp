#include "link/write_file_run.h"

#include "codeplug/document_history.h"
#include "files/data_file.h"
#include "support/link_bench.h"
#include "support/plug_files.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

// Whatever stops a file from going out in the document's place, the open document is the
// one it was, and nobody is told of a run that never began.
TEST(WriteFileToRadio, TheOpenDocumentComesBackWhenTheFileOrThePortIsRefused) {
    test::LinkBench b;
    b.ctx.doc.working.MessageLine1.set("OPEN");
    b.ctx.doc.DocumentPath = "site.dat";
    const DocumentState open = StateOf(b.ctx.doc);
    const auto backup = b.app.root.path() / "backup.dat";
    auto plug = test::RadioReadyPlug();
    plug.MessageLine1.set("BACKUP");
    test::WritePlug(backup, plug);
    test::WriteBytes(CompanionPath(backup), std::vector<uint8_t>(6, 0));
    WriteRun run(
        b.ctx, b.engine, [](std::function<void()> step) { step(); }, [] { return std::tm{}; });
    bool told = false;
    const struct {
        const char* what;
        std::filesystem::path file;
        bool portTaken;
    } cases[] = {
        {"no such file", b.app.root.path() / "gone.dat", false},
        {"the port taken by a read", backup, true},
    };
    for (const auto& c : cases) {
        if (c.portTaken)
            b.engine.startRead();
        EXPECT_FALSE(WriteFileToRadio(b.ctx, run, c.file, {}, [&](const WriteOutcome&) {
            told = true;
        })) << c.what;
        EXPECT_TRUE(StateOf(b.ctx.doc) == open) << c.what;
        EXPECT_EQ(b.ctx.doc.DocumentPath, "site.dat") << c.what;
    }
    EXPECT_FALSE(told);
}

} // namespace
} // namespace orvik
