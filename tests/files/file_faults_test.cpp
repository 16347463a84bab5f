// What the file system can do to a save or an open: every case ends with a message, never a
// crash or a hang, and with the files on disk either as they were or wholly replaced.
#include "files/data_file.h"
#include "platform/file_io.h"
#include "support/folder_names.h"
#include "support/full_disk.h"
#include "support/plug_files.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvik {
namespace {

using test::FileBytes;
using test::SamplePlug;
using test::TestApp;
using Path = std::filesystem::path;

void makeFifo(const Path& p) {
    // An ASSERT inside a void helper ends only the helper, so the test still reaches its own
    // checks.
    ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
}

// A file of `size` bytes that takes no room on disk.
void makeSparse(const Path& p, off_t size) {
    test::WriteBytes(p, {});
    // Truncating the empty file upward gives it the full size as holes, so gigabyte cases cost no
    // disk space.
    ASSERT_EQ(::truncate(p.c_str(), size), 0);
}

// Each case starts from a folder holding an earlier save, a.dat and a.NVD, spoils something
// and saves a changed document: a refused save changes nothing and leaves nothing behind.
TEST(FileFaults, RefusedSavesChangeNothingOnDisk) {
    struct Case {
        const char* name;
        std::function<void(const Path& folder)> spoil;
        const char* target;
        bool saved;
        // Overridden only where a successful save adds names of its own.
        std::set<std::string> left = {"a.NVD", "a.dat"}; // after a save
    };
    // The case named NVD succeeds because its companion, NVD.NVD, differs from it. The case named
    // a.NVD is refused because its companion would be the file itself. After the leftovers case
    // succeeds, only the pair remains, so the save removes stale temporaries.
    const Case cases[] = {
        {"directory as the data file",
         [](const Path& d) {
             std::filesystem::remove(d / "a.dat");
             std::filesystem::create_directory(d / "a.dat");
         },
         "a.dat", false},
        {"directory as the companion",
         [](const Path& d) {
             std::filesystem::remove(d / "a.NVD");
             std::filesystem::create_directory(d / "a.NVD");
         },
         "a.dat", false},
        {"FIFO as the data file",
         [](const Path& d) {
             std::filesystem::remove(d / "a.dat");
             makeFifo(d / "a.dat");
         },
         "a.dat", false},
        {"read-only data file", [](const Path& d) { ::chmod((d / "a.dat").c_str(), 0444); },
         "a.dat", false},
        {"read-only companion", [](const Path& d) { ::chmod((d / "a.NVD").c_str(), 0444); },
         "a.dat", false},
        {"read-only folder", [](const Path& d) { ::chmod(d.c_str(), 0555); }, "a.dat", false},
        {"name whose companion is itself", [](const Path&) {}, "a.NVD", false},
        {"name without an extension",
         [](const Path&) {},
         "NVD",
         true,
         {"a.NVD", "a.dat", "NVD", "NVD.NVD"}},
        {"missing folder", [](const Path&) {}, "none/a.dat", false},
        {"leftovers of killed saves",
         [](const Path& d) {
             test::WriteBytes(d / "a.dat.orvik-tmp", {1, 2, 3});
             test::WriteBytes(d / "a.NVD.orvik-tmp-999-0", {1, 2, 3});
             test::WriteBytes(d / "a.dat.orvik-commit.orvik-tmp-999-1", {1, 2, 3});
         },
         "a.dat", true},
    };
    for (const auto& c : cases) {
        TestApp app;
        // A subfolder of the root lets the read-only case lock it without locking the root itself.
        const Path folder = app.root.path() / "data";
        std::filesystem::create_directory(folder);
        app.ctx.doc.working = SamplePlug();
        ASSERT_TRUE(SaveDocument(app.ctx, folder / "a.dat"));
        c.spoil(folder);
        // The names and bytes are taken after spoiling, so a refused save is judged against the
        // spoiled state.
        const auto names = test::NamesIn(folder);
        const auto data = FileBytes(folder / "a.dat");
        const auto companion = FileBytes(folder / "a.NVD");

        app.ctx.doc.working.MessageLine1.set("CHANGED");
        // The companion changes too, so a refused save that wrote either file would show.
        app.ctx.doc.workingCompanion = {1, 1, 1};
        std::string why;
        // On failure, why must receive a non-empty cause.
        const bool saved = SaveDocument(app.ctx, folder / c.target, &why);
        ::chmod(folder.c_str(), 0755);
        EXPECT_EQ(saved, c.saved) << c.name;
        if (c.saved) {
            EXPECT_EQ(app.prompter.shown, std::vector<std::string>{}) << c.name;
            EXPECT_EQ(test::NamesIn(folder), c.left) << c.name;
            EXPECT_TRUE(IsUnchanged(app.ctx.doc)) << c.name;
            continue;
        }
        EXPECT_EQ(app.prompter.firstLines(), std::vector<std::string>{"file error."}) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
        EXPECT_EQ(test::NamesIn(folder), names) << c.name;
        EXPECT_EQ(FileBytes(folder / "a.dat"), data) << c.name;
        EXPECT_EQ(FileBytes(folder / "a.NVD"), companion) << c.name;
        EXPECT_FALSE(IsUnchanged(app.ctx.doc)) << c.name;
    }
}

TEST(FileFaults, FullDiskChangesNothingOnDisk) {
    TestApp app;
    const Path target = app.root.path() / "a.dat";
    app.ctx.doc.working = SamplePlug();
    ASSERT_TRUE(SaveDocument(app.ctx, target));
    // No stray names may appear, and the previous bytes must survive whole.
    const auto before = test::NamesIn(app.root.path());
    const auto data = FileBytes(target);
    app.ctx.doc.working.MessageLine1.set("CHANGED");
    EXPECT_FALSE(test::SaveWithFullDisk(app.ctx, target));
    EXPECT_EQ(app.prompter.firstLines(), std::vector<std::string>{"file error."});
    EXPECT_EQ(test::NamesIn(app.root.path()), before);
    EXPECT_EQ(FileBytes(target), data);
}

// Whatever stands where a data file or its companion should be, an open answers at once.
TEST(FileFaults, OpensOfWhatIsNoDataFile) {
    struct Case {
        const char* name;
        std::function<void(const Path& data)> make;
        const char* message; // nullptr: opens, with the companion settings 0
    };
    // Wraps CompanionPath so the lambdas below can capture it by reference.
    const auto companionOf = [](const Path& d) { return CompanionPath(d); };
    const Case cases[] = {
        {"directory", [](const Path& d) { std::filesystem::create_directory(d); }, "file error."},
        {"FIFO", [](const Path& d) { makeFifo(d); }, "file error."},
        {"oversized file", [](const Path& d) { makeSparse(d, off_t{3} << 30); },
         "file version error."},
        {"directory as companion",
         [&](const Path& d) {
             test::WritePlug(d, SamplePlug());
             std::filesystem::create_directory(companionOf(d));
         },
         nullptr},
        {"FIFO as companion",
         [&](const Path& d) {
             test::WritePlug(d, SamplePlug());
             makeFifo(companionOf(d));
         },
         nullptr},
        {"oversized companion",
         [&](const Path& d) {
             test::WritePlug(d, SamplePlug());
             makeSparse(companionOf(d), off_t{3} << 30);
         },
         nullptr},
    };
    for (const auto& c : cases) {
        TestApp app;
        const Path data = app.root.path() / "x.dat";
        c.make(data);
        app.ctx.doc.workingCompanion = {1, 1, 1};
        const bool opened = OpenDocument(app.ctx, data);
        EXPECT_EQ(opened, c.message == nullptr) << c.name;
        if (c.message)
            EXPECT_EQ(app.prompter.firstLines(), std::vector<std::string>{c.message}) << c.name;
        else
            EXPECT_EQ(app.ctx.doc.workingCompanion, CompanionSettings{}) << c.name;
    }
    TestApp app;
    // A device that never ends must still be refused at once rather than read forever.
    EXPECT_FALSE(OpenDocument(app.ctx, "/dev/zero"));
    EXPECT_EQ(app.prompter.firstLines(), std::vector<std::string>{"file error."});
}

// Saves killed at random moments: the pair left behind always opens, and the next save
// clears whatever the killed one left.
TEST(FileFaults, KilledSavesLeaveAPairThatOpens) {
    TestApp app;
    const Path folder = app.root.path() / "data";
    std::filesystem::create_directory(folder);
    const Path target = folder / "k.dat";
    app.ctx.doc.working = SamplePlug();
    app.ctx.doc.working.MessageLine1.set("AFTER");
    ASSERT_TRUE(SaveDocument(app.ctx, target));
    for (int round = 0; round < 8; ++round) {
        // The child gets its own copy of the app and saves forever, alternating the message, until
        // the parent kills it.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                app.ctx.doc.working.MessageLine1.set(i % 2 ? "ODD" : "EVEN");
                SaveDocument(app.ctx, target);
            }
        }
        ::usleep(static_cast<useconds_t>(2000 + round * 1700));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        TestApp reader;
        ASSERT_TRUE(OpenDocument(reader.ctx, target)) << round;
        const auto line = reader.ctx.doc.working.MessageLine1.value();
        // Whatever the kill interrupted, the pair holds one of the three whole messages.
        EXPECT_TRUE(line == "AFTER" || line == "ODD" || line == "EVEN") << line;
        app.ctx.doc.working.MessageLine1.set("AFTER");
        // The next save must clear every leftover, leaving only the pair.
        ASSERT_TRUE(SaveDocument(app.ctx, target));
        EXPECT_EQ(test::NamesIn(folder), (std::set<std::string>{"k.NVD", "k.dat"})) << round;
    }
}

} // namespace
} // namespace orvik
