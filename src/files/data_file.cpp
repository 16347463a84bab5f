#include "files/data_file.h"

#include "codeplug/codeplug_layout.h"
#include "codeplug/models.h"
#include "files/file_cause.h"
#include "files/file_scope.h"
#include "files/versions.h"
#include "platform/file_commit.h"
#include "platform/file_io.h"
#include "platform/sibling_file.h"
#include "text/fill_in.h"
#include "text/message_texts.h"

#include <optional>
#include <variant>
#include <vector>

namespace orvik {
namespace {

enum class LoadError { Missing, Unreadable, WrongSize, Corrupt };

struct LoadFailure {
    LoadError error;
    std::uintmax_t size = 0; // of a file of the wrong size
};

struct LoadedFile {
    CodePlug plug;
    CompanionSettings companion;
    std::filesystem::path path;
    bool companionMissing = false;
};

CompanionSettings readCompanion(const std::filesystem::path& dataFile) {
    const auto bytes =
        ReadFileBytes(SettledFile(dataFile, CompanionPath(dataFile)), kCompanionFileSize);
    if (!bytes || bytes->size() != kCompanionFileSize)
        return {};
    return DeserializeCompanion(std::span<const uint8_t, kCompanionFileSize>(bytes->data(), 6));
}

bool companionMissing(const std::filesystem::path& dataFile) {
    std::error_code ec;
    const auto companion = SettledFile(dataFile, CompanionPath(dataFile));
    return !std::filesystem::exists(companion, ec) && !ec;
}

// The file is read and checked aside, so a refused file never touches the document.
// A save that died half-way is read as it would have ended (see file_commit.h).
std::variant<LoadedFile, LoadFailure> readDataFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto settled = SettledFile(path, path);
    if (!std::filesystem::exists(settled, ec))
        return LoadFailure{LoadError::Missing};
    const auto bytes = ReadFileBytes(settled, kCodePlugFileSize);
    if (!bytes)
        return LoadFailure{LoadError::Unreadable};
    if (bytes->size() != kCodePlugFileSize) {
        // The read stops one byte past the size; the file may be far longer.
        const auto size = std::filesystem::file_size(settled, ec);
        return LoadFailure{LoadError::WrongSize, ec ? bytes->size() : size};
    }
    LoadedFile f{DeserializeCodePlug(
                     std::span<const uint8_t, kCodePlugFileSize>(bytes->data(), kCodePlugFileSize)),
                 readCompanion(path), path, companionMissing(path)};
    if (CodePlugDefect(f.plug))
        return LoadFailure{LoadError::Corrupt};
    return f;
}

// The message's first line is the one the program always gave; the second names the file
// and what is wrong with it.
void reportLoadError(const FileScope& ctx, const std::filesystem::path& path,
                     const LoadFailure& f) {
    const auto& msg = ctx.msg;
    std::string cause;
    switch (f.error) {
    case LoadError::Missing:
        cause = FileCause(ctx, path, std::make_error_code(std::errc::no_such_file_or_directory));
        break;
    case LoadError::Unreadable:
        cause = FileCause(ctx, path, ReadFailure(path));
        break;
    case LoadError::WrongSize:
        cause = FillIn(ctx.tr(msg.FileWrongSize),
                       {path.string(), std::to_string(f.size), std::to_string(kCodePlugFileSize)});
        break;
    case LoadError::Corrupt:
        cause = FillIn(ctx.tr(msg.FileDamaged), {path.string()});
        break;
    }
    const auto& first = f.error == LoadError::WrongSize ? msg.FileVersionError : msg.FileError;
    ctx.services.prompter.message(ctx.tr(first) + "\r\n" + cause, Icon::Warning, Buttons::Ok);
}

// Saved copy first, then the working copy follows it, then the globals follow the record.
void finishLoad(const FileScope& ctx, const LoadedFile& f) {
    ctx.doc.saved = f.plug;
    ctx.doc.savedCompanion = f.companion;
    ctx.doc.workingCompanion = ctx.doc.savedCompanion;
    ctx.doc.working = ctx.doc.saved;
    ApplyModelInfo(ctx.model, ctx.doc.working);
    // Test data left over from another document must never reach this one's radio.
    auto& factory = ctx.doc.factory;
    TestItems items{};
    if (factory.TestModeEnabled &&
        ReadTedFile(SettledFile(f.path, TedPath(f.path)), items) == TedRead::Ok) {
        factory.SavedTestData = items;
        factory.SavedTestDataValid = true;
        TakeTestData(factory, items);
    } else {
        ForgetTestData(factory);
    }
}

bool loadTemplateFile(const FileScope& ctx, const std::filesystem::path& path, bool fallback) {
    auto result = readDataFile(path);
    if (auto* e = std::get_if<LoadFailure>(&result)) {
        if (e->error == LoadError::WrongSize || e->error == LoadError::Corrupt)
            reportLoadError(ctx, path, *e);
        return false;
    }
    auto& f = std::get<LoadedFile>(result);
    if (fallback) {
        StoreModelInfo(ctx.model, f.plug);
        f.plug.ChannelCount = 0;
    }
    finishLoad(ctx, f);
    return true;
}

// x.NVD is its own companion (and x.ted its own test-data file): such a save would write
// the companion over the data file just written.
bool namesCollide(const std::vector<std::filesystem::path>& names) {
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j)
            if (names[i].lexically_normal() == names[j].lexically_normal())
                return true;
    return false;
}

// Why a save failed: in the system's words for the caller, and for the user in theirs.
struct SaveFailure {
    std::string why;
    std::string cause;
};

// The file the error is about: a folder where a file should be is found by name, any
// other error is the data file's.
std::filesystem::path failedFile(const std::vector<std::filesystem::path>& names,
                                 std::error_code e) {
    std::error_code ec;
    if (e == std::errc::is_a_directory)
        for (const auto& name : names)
            if (std::filesystem::is_directory(name, ec))
                return name;
    return names.front();
}

std::optional<SaveFailure> writeFiles(const FileScope& ctx, const Document& doc,
                                      const std::filesystem::path& path) {
    const FactoryTestData& factory = doc.factory;
    std::vector<std::filesystem::path> names{path, CompanionPath(path)};
    if (factory.TestModeEnabled)
        names.push_back(TedPath(path));
    if (namesCollide(names))
        return SaveFailure{"its companion file would be the data file itself",
                           FillIn(ctx.tr(ctx.msg.FileCompanionIsItself), {path.string()})};
    const auto plug = SerializeCodePlug(doc.saved);
    const auto companion = SerializeCompanion(doc.savedCompanion);
    const auto ted = TedFileBytes(factory.SavedTestData);
    std::vector<FileWrite> files{{names[0], plug}, {names[1], companion}};
    const bool withTed = factory.TestModeEnabled && factory.SavedTestDataValid;
    if (withTed)
        files.push_back({names[2], ted});
    if (const auto e = WriteFilesTogether(files))
        return SaveFailure{e.message(), FileCause(ctx, failedFile(names, e), e)};
    // Without test data of its own, a document leaves no .ted behind: one left from the file
    // it replaces would hand that file's calibration to this document when it is opened.
    if (factory.TestModeEnabled && !withTed) {
        std::error_code ec;
        std::filesystem::remove(names[2], ec);
    }
    return std::nullopt;
}

} // namespace

std::filesystem::path CompanionPath(const std::filesystem::path& dataFile) {
    return SiblingFile(dataFile, "NVD");
}

std::string WriteDataFilePair(const CodePlug& plug, const CompanionSettings& companion,
                              const std::filesystem::path& path) {
    const std::vector<std::filesystem::path> names{path, CompanionPath(path)};
    if (namesCollide(names))
        return "its companion file would be the data file itself";
    const auto plugBytes = SerializeCodePlug(plug);
    const auto companionBytes = SerializeCompanion(companion);
    const FileWrite files[] = {{names[0], plugBytes}, {names[1], companionBytes}};
    const auto e = WriteFilesTogether(files);
    return e ? e.message() : std::string{};
}

bool OpenDocument(const FileScope& ctx, const std::filesystem::path& path,
                  const std::function<void()>& show) {
    auto result = readDataFile(path);
    if (auto* e = std::get_if<LoadFailure>(&result)) {
        reportLoadError(ctx, path, *e);
        return false;
    }
    const auto& f = std::get<LoadedFile>(result);
    const auto version = VersionOfModel(f.plug.ModelCode.value());
    if (!version) {
        ctx.services.prompter.message("Model Error!", Icon::Warning, Buttons::Ok);
        return false;
    }
    if (OfferVersionSwitch(ctx, *version))
        return false;

    ctx.model.QuietRangeCheck = 1;
    finishLoad(ctx, f);
    ctx.doc.DocumentPath = path.string();
    ctx.doc.DocumentUntitled = false; // before the windows show it under its name
    if (show)
        show();
    ctx.model.QuietRangeCheck = 0;
    // The document opens all the same: a missing companion is not an error, but the settings
    // it would have held are not the file's own.
    if (f.companionMissing)
        ctx.services.prompter.message(
            ctx.tr(ctx.msg.FileError) + "\r\n" +
                FillIn(ctx.tr(ctx.msg.FileCompanionMissing),
                       {path.string(), CompanionPath(path).filename().string()}),
            Icon::Warning, Buttons::Ok);
    return true;
}

bool SaveDocument(const FileScope& ctx, const std::filesystem::path& path, std::string* why) {
    auto& doc = ctx.doc;
    const auto previousSaved = doc.saved;
    const auto previousCompanion = doc.savedCompanion;
    const auto previousFactory = doc.factory;
    StoreModelInfo(ctx.model, doc.working);
    doc.savedCompanion = doc.workingCompanion;
    doc.saved = doc.working;
    if (doc.factory.TestModeEnabled) {
        doc.factory.SavedTestData = doc.factory.TestData;
        doc.factory.SavedTestDataValid = doc.factory.TestDataValid;
    }

    if (const auto failure = writeFiles(ctx, doc, path)) {
        doc.saved = previousSaved;
        doc.savedCompanion = previousCompanion;
        doc.factory = previousFactory;
        if (why)
            *why = failure->why;
        ctx.services.prompter.message(ctx.tr(ctx.msg.FileError) + "\r\n" + failure->cause,
                                      Icon::Warning, Buttons::Ok);
        return false;
    }
    doc.DocumentPath = path.string();
    doc.DocumentUntitled = false;
    return true;
}

std::string DataFileFilter(const FileScope& ctx) {
    return ctx.tr(ctx.msg.DataFile) + " (*.dat)";
}

bool SaveAs(const FileScope& ctx) {
    const auto name = ctx.services.prompter.saveFileName(ctx.doc.DocumentPath, DataFileFilter(ctx));
    return name && SaveDocument(ctx, *name);
}

bool SaveOrSaveAs(const FileScope& ctx) {
    return ctx.doc.DocumentUntitled ? SaveAs(ctx) : SaveDocument(ctx, ctx.doc.DocumentPath);
}

bool LoadTemplate(const FileScope& ctx, const std::filesystem::path& path) {
    return loadTemplateFile(ctx, path, false);
}

bool LoadFallbackTemplate(const FileScope& ctx, const std::filesystem::path& path) {
    return loadTemplateFile(ctx, path, true);
}

} // namespace orvik
