#include "testdata/test_data_files.h"

#include "platform/file_io.h"
#include "testdata/test_data_scope.h"
#include "testdata/test_data_texts.h"
#include "text/fill_in.h"
#include "text/message_texts.h"

namespace orvik {

std::string TestDataFileFilter(const TestDataScope& ctx) {
    return ctx.tr(ctx.testData.FileFilter) + " (*.ted)";
}

std::filesystem::path SuggestedTestDataFile(const TestDataScope& ctx) {
    if (ctx.doc.DocumentUntitled)
        return "untitled.ted";
    return TedPath(ctx.doc.DocumentPath);
}

bool LoadTestDataFile(const TestDataScope& ctx, TestItems& items) {
    const auto name = ctx.services.prompter.openFileName(TestDataFileFilter(ctx));
    if (!name)
        return false;
    switch (ReadTedFile(*name, items)) {
    case TedRead::Ok:
        return true;
    case TedRead::WrongSize:
        ctx.say(ctx.msg.FileVersionError, Icon::Warning);
        return false;
    case TedRead::Blank:
        ctx.services.prompter.message(ctx.tr(ctx.msg.FileError) + "\r\n" +
                                          FillIn(ctx.tr(ctx.testData.NoTestData), {*name}),
                                      Icon::Warning, Buttons::Ok);
        return false;
    case TedRead::Unreadable:
        break;
    }
    ctx.say(ctx.msg.FileError, Icon::Warning);
    return false;
}

bool SaveTestDataFile(const TestDataScope& ctx, const TestItems& items) {
    auto& prompter = ctx.services.prompter;
    const auto name =
        prompter.saveFileName(SuggestedTestDataFile(ctx).string(), TestDataFileFilter(ctx), true);
    if (!name)
        return false;
    const std::filesystem::path file(*name);
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        // Only test data is ever replaced: a data file picked by mistake stays whole.
        if (std::filesystem::file_size(file, ec) != kTedFileSize) {
            ctx.say(ctx.msg.FileVersionError, Icon::Warning);
            return false;
        }
        const auto question =
            "\"" + file.filename().string() + "\"" + ctx.tr(ctx.msg.FileOverwrite);
        if (prompter.message(question, Icon::Question, Buttons::OkCancel) != Answer::Ok)
            return false;
    }
    if (WriteFileWhole(file, TedFileBytes(items)))
        return true;
    ctx.say(ctx.msg.FileError, Icon::Warning);
    return false;
}

} // namespace orvik
