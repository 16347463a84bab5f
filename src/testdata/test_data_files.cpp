/*
 * Runs the test-data dialog's Load and Save against .ted files. Each asks the host's prompter for
 * a file name, then reads or writes through the file layer. On any refusal it shows a two-line
 * warning through tellFileFault: a fixed file message first, then the file and its cause from
 * wrongSize, FillIn or FileCauseText. Both return true only when the items were read or written.
 */
#include "testdata/test_data_files.h"

#include "platform/file_io.h"
#include "testdata/test_data_scope.h"
#include "testdata/test_data_texts.h"
#include "text/file_cause_text.h"
#include "text/fill_in.h"
#include "text/message_texts.h"

namespace orvik {

std::string TestDataFileFilter(const TestDataScope& ctx) {
    // The translated caption with the pattern appended, so English gives "Test Data File (*.ted)".
    return ctx.tr(ctx.testData.FileFilter) + " (*.ted)";
}

std::filesystem::path SuggestedTestDataFile(const TestDataScope& ctx) {
    // An untitled document has no path to derive a name from.
    if (ctx.doc.DocumentUntitled)
        return "untitled.ted";
    return TedPath(ctx.doc.DocumentPath);
}

namespace {

// The first line is the one the dialog always gave; the second names the file and the cause.
void tellFileFault(const TestDataScope& ctx, const TextTable& first, const std::string& cause) {
    ctx.services.prompter.message(ctx.tr(first) + "\r\n" + cause, Icon::Warning, Buttons::Ok);
}

std::string wrongSize(const TestDataScope& ctx, const std::filesystem::path& file) {
    std::error_code ec;
    // With an error code the size call reports failure instead of throwing; a size it cannot read
    // becomes "?" in the message.
    const auto size = std::filesystem::file_size(file, ec);
    return FillIn(ctx.tr(ctx.testData.WrongSize),
                  {file.string(), ec ? "?" : std::to_string(size), std::to_string(kTedFileSize)});
}

} // namespace

bool LoadTestDataFile(const TestDataScope& ctx, TestItems& items) {
    const auto name = ctx.services.prompter.openFileName(TestDataFileFilter(ctx), {});
    if (!name)
        return false;
    switch (ReadTedFile(*name, items)) {
    case TedRead::Ok:
        return true;
    case TedRead::WrongSize:
        tellFileFault(ctx, ctx.msg.FileVersionError, wrongSize(ctx, *name));
        return false;
    case TedRead::Blank:
        tellFileFault(ctx, ctx.msg.FileError, FillIn(ctx.tr(ctx.testData.NoTestData), {*name}));
        return false;
    // Unreadable leaves the switch and reaches the general cause message below, built from what
    // ReadFailure reports for the name.
    case TedRead::Unreadable:
        break;
    }
    tellFileFault(ctx, ctx.msg.FileError, FileCauseText(ctx, ctx.msg, *name, ReadFailure(*name)));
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
            // A size that cannot be read also differs from kTedFileSize, so such a file is refused
            // here too and its size shows as "?".
            tellFileFault(ctx, ctx.msg.FileVersionError, wrongSize(ctx, file));
            return false;
        }
        // The quoted name is followed directly by the FileOverwrite text; only Ok goes on to
        // write.
        const auto question =
            "\"" + file.filename().string() + "\"" + ctx.tr(ctx.msg.FileOverwrite);
        if (prompter.message(question, Icon::Question, Buttons::OkCancel) != Answer::Ok)
            return false;
    }
    const auto bytes = TedFileBytes(items);
    const FileWrite write{file, bytes};
    // The one file goes through the grouped writer as a span of one; an empty error code means it
    // was written.
    const auto failure = WriteFilesTogether(std::span(&write, 1));
    if (!failure)
        return true;
    tellFileFault(ctx, ctx.msg.FileError, FileCauseText(ctx, ctx.msg, file, failure));
    return false;
}

} // namespace orvik
