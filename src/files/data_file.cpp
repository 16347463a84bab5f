#include "files/data_file.h"

#include "app/app_context.h"
#include "codeplug/codeplug_layout.h"
#include "codeplug/models.h"
#include "files/versions.h"
#include "platform/file_io.h"

#include <optional>
#include <variant>

namespace orvik {
namespace {

enum class LoadError { Missing, Unreadable, WrongSize, Corrupt };

struct LoadedFile {
    CodePlug plug;
    CompanionSettings companion;
    std::filesystem::path path;
};

CompanionSettings readCompanion(const std::filesystem::path& dataFile) {
    const auto bytes = ReadFileBytes(CompanionPath(dataFile));
    if (!bytes || bytes->size() != kCompanionFileSize)
        return {};
    return DeserializeCompanion(std::span<const uint8_t, kCompanionFileSize>(bytes->data(), 6));
}

// The file is read and checked aside, so a refused file never touches the document.
std::variant<LoadedFile, LoadError> readDataFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return LoadError::Missing;
    const auto bytes = ReadFileBytes(path);
    if (!bytes)
        return LoadError::Unreadable;
    if (bytes->size() != kCodePlugFileSize)
        return LoadError::WrongSize;
    LoadedFile f{DeserializeCodePlug(
                     std::span<const uint8_t, kCodePlugFileSize>(bytes->data(), kCodePlugFileSize)),
                 readCompanion(path), path};
    if (CodePlugDefect(f.plug))
        return LoadError::Corrupt;
    return f;
}

void reportLoadError(AppContext& ctx, LoadError e) {
    if (e == LoadError::WrongSize)
        ctx.say(ctx.texts.msg.FileVersionError, Icon::Warning);
    else
        ctx.say(ctx.texts.msg.FileError, Icon::Warning);
}

// Saved copy first, then the working copy follows it, then the globals follow the record.
void finishLoad(AppContext& ctx, const LoadedFile& f) {
    ctx.doc.saved = f.plug;
    ctx.doc.savedCompanion = f.companion;
    ctx.doc.workingCompanion = ctx.doc.savedCompanion;
    ctx.doc.working = ctx.doc.saved;
    ApplyModelInfo(ctx.model, ctx.doc.working);
    // Test data left over from another document must never reach this one's radio.
    auto& factory = ctx.doc.factory;
    TestItems items{};
    if (factory.TestModeEnabled && ReadTedFile(TedPath(f.path), items) == TedRead::Ok) {
        factory.SavedTestData = items;
        factory.SavedTestDataValid = true;
        TakeTestData(factory, items);
    } else {
        ForgetTestData(factory);
    }
}

// Without test data of its own, a document leaves no .ted behind: one left from the file
// it replaces would hand that file's calibration to this document when it is opened.
bool writeTestDataCompanion(const std::filesystem::path& dataFile, const FactoryTestData& f) {
    const auto ted = TedPath(dataFile);
    if (f.SavedTestDataValid)
        return WriteTedFile(ted, f.SavedTestData);
    std::error_code ec;
    std::filesystem::remove(ted, ec);
    return !ec;
}

bool loadTemplateFile(AppContext& ctx, const std::filesystem::path& path, bool fallback) {
    auto result = readDataFile(path);
    if (auto* e = std::get_if<LoadError>(&result)) {
        if (*e == LoadError::WrongSize || *e == LoadError::Corrupt)
            reportLoadError(ctx, *e);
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

template <std::size_t N>
bool writeBytes(const std::filesystem::path& p, const std::array<uint8_t, N>& b) {
    return WriteFileWhole(p, std::span<const uint8_t>(b.data(), b.size()));
}

} // namespace

std::filesystem::path CompanionPath(const std::filesystem::path& dataFile) {
    std::string s = dataFile.string();
    s.replace(s.size() >= 3 ? s.size() - 3 : 0, 3, "NVD");
    return s;
}

bool OpenDocument(AppContext& ctx, const std::filesystem::path& path,
                  const std::function<void()>& show) {
    auto result = readDataFile(path);
    if (auto* e = std::get_if<LoadError>(&result)) {
        reportLoadError(ctx, *e);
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
    if (show)
        show();
    ctx.doc.DocumentUntitled = false;
    ctx.model.QuietRangeCheck = 0;
    return true;
}

bool SaveDocument(AppContext& ctx, const std::filesystem::path& path) {
    auto& doc = ctx.doc;
    const auto previousSaved = doc.saved;
    const auto previousCompanion = doc.savedCompanion;
    const auto previousFactory = doc.factory;
    StoreModelInfo(ctx.model, doc.working);
    doc.savedCompanion = doc.workingCompanion;
    doc.saved = doc.working;
    const bool testMode = doc.factory.TestModeEnabled;
    if (testMode) {
        doc.factory.SavedTestData = doc.factory.TestData;
        doc.factory.SavedTestDataValid = doc.factory.TestDataValid;
    }

    if (!writeBytes(path, SerializeCodePlug(doc.saved)) ||
        !writeBytes(CompanionPath(path), SerializeCompanion(doc.savedCompanion)) ||
        (testMode && !writeTestDataCompanion(path, doc.factory))) {
        doc.saved = previousSaved;
        doc.savedCompanion = previousCompanion;
        doc.factory = previousFactory;
        ctx.say(ctx.texts.msg.FileError, Icon::Warning);
        return false;
    }
    doc.DocumentPath = path.string();
    doc.DocumentUntitled = false;
    return true;
}

std::string DataFileFilter(const AppContext& ctx) {
    return ctx.tr(ctx.texts.msg.DataFile) + " (*.dat)";
}

bool SaveAs(AppContext& ctx) {
    const auto name = ctx.services.prompter.saveFileName(ctx.doc.DocumentPath, DataFileFilter(ctx));
    return name && SaveDocument(ctx, *name);
}

bool SaveOrSaveAs(AppContext& ctx) {
    return ctx.doc.DocumentUntitled ? SaveAs(ctx) : SaveDocument(ctx, ctx.doc.DocumentPath);
}

bool LoadTemplate(AppContext& ctx, const std::filesystem::path& path) {
    return loadTemplateFile(ctx, path, false);
}

bool LoadFallbackTemplate(AppContext& ctx, const std::filesystem::path& path) {
    return loadTemplateFile(ctx, path, true);
}

} // namespace orvik
