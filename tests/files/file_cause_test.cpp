// The second line of every file message: the path and the cause, in the user's language.
#include "files/data_file.h"
#include "platform/file_io.h"
#include "support/full_disk.h"
#include "support/plug_files.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace orvik {
namespace {

using Path = std::filesystem::path;

TEST(FileCause, EveryFaultNamesThePathAndTheCauseInBothLanguages) {
    struct Case {
        const char* name;
        const char* file; // inside the case's folder
        // Spoils the folder; false: open `file`, true: save the document as `file`.
        std::function<bool(test::TestApp&, const Path& folder)> act;
        const char* english;
        const char* chinese;
    };
    // Opens are returned unchanged, while saves go through SaveDocument inside their own cases.
    const auto open = [](test::TestApp& app, const Path& p) { return OpenDocument(app.ctx, p); };
    const Case cases[] = {
        {"missing", "gone.dat",
         [&](test::TestApp& app, const Path& d) { return open(app, d / "gone.dat"); },
         "file error.\r\n%: no such file.", "文件错误。\r\n%：文件不存在。"},
        {"folder", "dir.dat",
         [&](test::TestApp& app, const Path& d) {
             // A folder named like the data file must be refused as not a file.
             std::filesystem::create_directory(d / "dir.dat");
             return open(app, d / "dir.dat");
         },
         "file error.\r\n% is a folder, not a file.", "文件错误。\r\n% 是文件夹，不是文件。"},
        {"no permission", "locked/a.dat",
         [](test::TestApp& app, const Path& d) {
             std::filesystem::create_directory(d / "locked");
             ::chmod((d / "locked").c_str(), 0555);
             const bool saved = SaveDocument(app.ctx, d / "locked/a.dat");
             ::chmod((d / "locked").c_str(), 0755);
             return saved;
         },
         "file error.\r\n%: permission denied.", "文件错误。\r\n%：没有访问权限。"},
        {"wrong size", "short.dat",
         [&](test::TestApp& app, const Path& d) {
             // One byte short of a full record; the message names both counts.
             test::WriteBytes(d / "short.dat", std::vector<uint8_t>(2018, 0));
             return open(app, d / "short.dat");
         },
         "file version error.\r\n%: 2018 bytes: an Orvik data file has 2019.",
         "文件版本错误。\r\n%：2018 字节，Orvik 数据文件应为 2019 字节。"},
        {"full disk", "full.dat",
         [](test::TestApp& app, const Path& d) {
             // The disk fills during the save, and the cause names the disk as full.
             return test::SaveWithFullDisk(app.ctx, d / "full.dat");
         },
         "file error.\r\n%: the disk is full.", "文件错误。\r\n%：磁盘已满。"},
        {"damaged", "bad.dat",
         [&](test::TestApp& app, const Path& d) {
             auto plug = test::SamplePlug();
             // A count of 200 fails the content check, so it reads as damaged content rather than
             // as a wrong size.
             plug.ChannelCount = 200;
             test::WritePlug(d / "bad.dat", plug);
             return open(app, d / "bad.dat");
         },
         "file error.\r\n%: the contents are damaged.", "文件错误。\r\n%：文件内容已损坏。"},
    };
    for (const auto& c : cases)
        for (const int language : {kEnglish, kChinese}) {
            test::TestApp app;
            app.ctx.lang.LanguageIndex = language;
            app.ctx.doc.working = test::SamplePlug();
            const Path folder = app.root.path();
            EXPECT_FALSE(c.act(app, folder)) << c.name;
            std::string expected = language == kEnglish ? c.english : c.chinese;
            // The % placeholder is replaced by the full path of the case's file, as the message
            // shows it.
            expected.replace(expected.find('%'), 1, (folder / c.file).string());
            // The prompt is compared whole, with its two lines joined by CR LF.
            EXPECT_EQ(app.prompter.shown, std::vector<std::string>{expected}) << c.name;
            // Every one of these prompts carries an empty title.
            EXPECT_EQ(app.prompter.titles.back(), "") << c.name;
        }
}

// A data file without its companion still opens, with the companion settings at 0, and the
// user learns that they are not the file's own.
TEST(FileCause, AMissingCompanionOpensAndSaysSo) {
    const std::pair<int, const char*> cases[] = {
        {kEnglish,
         "file error.\r\n%: the companion file x.NVD is missing; its settings open as 0."},
        {kChinese, "文件错误。\r\n%：配套文件 x.NVD 不存在，其设置按 0 打开。"},
    };
    for (const auto& [language, message] : cases) {
        test::TestApp app;
        app.ctx.lang.LanguageIndex = language;
        const Path data = app.root.path() / "x.dat";
        test::WritePlug(data, test::SamplePlug());
        // Nonzero settings before the open show the open resets them to zero.
        app.ctx.doc.workingCompanion = {1, 1, 1};
        // The open still succeeds; the message only warns that the companion values are defaults.
        EXPECT_TRUE(OpenDocument(app.ctx, data));
        EXPECT_EQ(app.ctx.doc.workingCompanion, CompanionSettings{});
        EXPECT_EQ(app.ctx.doc.DocumentPath, data.string());
        std::string expected = message;
        expected.replace(expected.find('%'), 1, data.string());
        EXPECT_EQ(app.prompter.shown, std::vector<std::string>{expected});
    }
}

} // namespace
} // namespace orvik
