#include "shell/file_commands.h"

#include "app/app_context.h"
#include "app/texts.h"
#include "files/data_file.h"

namespace orvik {

// An untitled document is saved through Save As: a document never lands in a "new.dat"
// in whatever folder happens to be current.
bool OfferToSaveChanges(AppContext& ctx) {
    if (IsUnchanged(ctx.doc))
        return true;
    switch (ctx.say(ctx.texts.msg.FileModified, Icon::Warning, Buttons::YesNoCancel)) {
    case Answer::Yes:
        return SaveOrSaveAs(ctx);
    case Answer::No:
        return true;
    default:
        return false;
    }
}

bool ConfirmNewDocument(AppContext& ctx) {
    return OfferToSaveChanges(ctx) &&
           ctx.say(ctx.texts.msg.AllDataCleared, Icon::Warning, Buttons::OkCancel) == Answer::Ok;
}

namespace {

// The user's answer to the save question holds for the whole command: a version switch
// that the opened file leads to does not ask again.
bool openChosen(AppContext& ctx, const std::string& path, const std::function<void()>& closeWindows,
                const std::function<void()>& show) {
    if (closeWindows)
        closeWindows();
    ctx.doc.ChangesMayBeDropped = true;
    const bool opened = OpenDocument(ctx, path, show);
    ctx.doc.ChangesMayBeDropped = false;
    return opened;
}

} // namespace

bool FileOpen(AppContext& ctx, const std::function<void()>& closeWindows,
              const std::function<void()>& show, const std::string& startFolder) {
    if (!OfferToSaveChanges(ctx))
        return false;
    const auto path = ctx.services.prompter.openFileName(DataFileFilter(ctx), startFolder);
    return path && openChosen(ctx, *path, closeWindows, show);
}

bool OpenNamedFile(AppContext& ctx, const std::string& path,
                   const std::function<void()>& closeWindows, const std::function<void()>& show) {
    return OfferToSaveChanges(ctx) && openChosen(ctx, path, closeWindows, show);
}

bool FileSave(AppContext& ctx) {
    if (ctx.doc.DocumentUntitled)
        return SaveAs(ctx);
    const auto name = std::filesystem::path(ctx.doc.DocumentPath).filename().string();
    const auto question = "\"" + name + "\"" + ctx.tr(ctx.texts.msg.FileOverwrite);
    if (ctx.services.prompter.message(question, Icon::Question, Buttons::OkCancel) != Answer::Ok)
        return false;
    return SaveDocument(ctx, ctx.doc.DocumentPath);
}

bool MayExit(AppContext& ctx) {
    return OfferToSaveChanges(ctx);
}

} // namespace orvik
