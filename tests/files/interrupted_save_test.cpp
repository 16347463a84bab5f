// A save of a data file and its companion that dies at any point between its steps: the next
// open finds the old pair or the new one, never a mix, and the next save clears what was left.
#include "codeplug/codeplug_layout.h"
#include "files/data_file.h"
#include "platform/file_commit.h"
#include "platform/file_io.h"
#include "support/folder_names.h"
#include "support/plug_files.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <set>

namespace orvik {
namespace {

using Path = std::filesystem::path;

// The steps a save takes after its temporaries are synced, and where it may die.
enum class DiedAfter { Temporaries, Record, FirstRename, Renames };

TEST(InterruptedSave, TheNextOpenFindsOneWholePair) {
    struct Case {
        const char* name;
        DiedAfter died;
        bool damagedRecord;
        const char* opens; // the message line the open finds
    };
    const Case cases[] = {
        {"temporaries written", DiedAfter::Temporaries, false, "OLD"},
        {"record written", DiedAfter::Record, false, "NEW"},
        {"data file renamed", DiedAfter::FirstRename, false, "NEW"},
        {"every file renamed", DiedAfter::Renames, false, "NEW"},
        {"a record that is not one", DiedAfter::Record, true, "OLD"},
    };
    const CompanionSettings oldCompanion{0, 0, 0}, newCompanion{1, 1, 1};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestApp app;
        const Path folder = app.root.path() / "data";
        std::filesystem::create_directory(folder);
        const Path data = folder / "k.dat";
        const Path companion = CompanionPath(data);
        app.ctx.doc.working = test::SamplePlug();
        app.ctx.doc.working.MessageLine1.set("OLD");
        app.ctx.doc.workingCompanion = oldCompanion;
        ASSERT_TRUE(SaveDocument(app.ctx, data));

        // What the dying save had got to.
        auto plug = test::SamplePlug();
        plug.MessageLine1.set("NEW");
        const CommitEntry moves[] = {
            {folder / "k.dat.orvik-tmp-7-0", data},
            {folder / "k.NVD.orvik-tmp-7-1", companion},
        };
        WriteFileWhole(moves[0].temporary, SerializeCodePlug(plug));
        WriteFileWhole(moves[1].temporary, SerializeCompanion(newCompanion));
        if (c.died != DiedAfter::Temporaries)
            test::WriteBytes(CommitRecordOf(data), c.damagedRecord
                                                       ? std::vector<uint8_t>{'x', 0, 'y'}
                                                       : CommitRecordBytes(moves));
        const int renamed = c.died == DiedAfter::FirstRename ? 1
                            : c.died == DiedAfter::Renames   ? 2
                                                             : 0;
        for (int i = 0; i < renamed; ++i)
            std::filesystem::rename(moves[i].temporary, moves[i].target);

        const auto before = test::NamesIn(folder);
        test::TestApp reader;
        ASSERT_TRUE(OpenDocument(reader.ctx, data));
        EXPECT_EQ(reader.ctx.doc.working.MessageLine1.value(), c.opens);
        EXPECT_EQ(reader.ctx.doc.workingCompanion,
                  std::string(c.opens) == "NEW" ? newCompanion : oldCompanion);
        EXPECT_EQ(test::NamesIn(folder), before) << "an open changes nothing on disk";

        // The next save finishes or drops what was left, then puts its own pair in place.
        reader.ctx.doc.working.MessageLine1.set("NEXT");
        ASSERT_TRUE(SaveDocument(reader.ctx, data));
        EXPECT_EQ(test::NamesIn(folder), (std::set<std::string>{"k.NVD", "k.dat"}));
        test::TestApp last;
        ASSERT_TRUE(OpenDocument(last.ctx, data));
        EXPECT_EQ(last.ctx.doc.working.MessageLine1.value(), "NEXT");
        EXPECT_EQ(last.ctx.doc.workingCompanion, reader.ctx.doc.workingCompanion);
    }
}

// A planted record can move nothing but a file's own temporary into place.
TEST(InterruptedSave, ARecordNamesOnlyTemporariesOfItsOwnFiles) {
    test::TempDir dir;
    const Path data = dir.path() / "k.dat";
    const std::vector<CommitEntry> planted[] = {
        {{dir.path() / "other.txt", data}},
        {{dir.path() / "k.dat.orvik-tmp-1", dir.path() / "../k.dat"}},
    };
    for (const auto& entries : planted) {
        auto bytes = CommitRecordBytes(entries);
        // A name with a folder in it, as a hand-made record might hold.
        if (entries[0].target.filename() == "k.dat" && entries[0].target != data) {
            const std::string text(bytes.begin(), bytes.end());
            const auto at = text.rfind("k.dat");
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), {'.', '.', '/'});
        }
        test::WriteBytes(CommitRecordOf(data), bytes);
        EXPECT_TRUE(ReadCommitRecord(data).empty());
        EXPECT_EQ(SettledFile(data, data), data);
    }
}

} // namespace
} // namespace orvik
