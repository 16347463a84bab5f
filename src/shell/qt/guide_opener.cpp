/*
 * Locates the user guide's start page in the program folder, in a Chinese or English subfolder by
 * the current language, and makes it a local file URL with an optional section fragment. OpenGuide
 * checks that the page exists before handing the URL to the given opener. ConnectHelpButton wires
 * a window's help button to a callback that receives the window's object name.
 */
#include "shell/qt/guide_opener.h"

#include "app/app_context.h"
#include "app/texts.h"
#include "text/fill_in.h"

#include <QPushButton>
#include <QWidget>
#include <filesystem>

namespace orvik {
namespace {

std::filesystem::path guidePage(const AppContext& ctx) {
    // Chinese maps to "zh"; every other language index falls back to "en".
    return ctx.folder / "guide" / (ctx.lang.LanguageIndex == kChinese ? "zh" : "en") / "index.html";
}

} // namespace

QUrl GuideUrl(const AppContext& ctx, const QString& section) {
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(guidePage(ctx).string()));
    if (!section.isEmpty())
        url.setFragment(section);
    return url;
}

void OpenGuide(AppContext& ctx, const QString& section, const UrlOpener& open) {
    std::error_code ec;
    // The error_code overload does not throw; an error while checking counts as a missing guide.
    if (!std::filesystem::is_regular_file(guidePage(ctx), ec)) {
        ctx.services.prompter.message(
            FillIn(ctx.tr(ctx.texts.desktop.GuideMissing), {guidePage(ctx).string()}),
            Icon::Warning, Buttons::Ok);
        return;
    }
    open(GuideUrl(ctx, section));
}

// The guide's sections carry the windows' names, so a window finds its own by its name.
void ConnectHelpButton(QWidget* window, std::function<void(const QString& section)> help) {
    auto* button = window->findChild<QPushButton*>(QStringLiteral("CommandHelp"));
    // A window without a button of that name is left unchanged.
    if (!button)
        return;
    button->show();
    QObject::connect(button, &QPushButton::clicked, window,
                     [window, help = std::move(help)] { help(window->objectName()); });
}

} // namespace orvik
