// Until the main window arrives, orvik proves the document path end to end: a new
// document from the shipped template is saved, opened again and summarised.
#include "app/app_context.h"
#include "files/data_file.h"
#include "main/document_summary.h"
#include "platform/console_prompter.h"
#include "platform/qt/qt_release_launcher.h"
#include "shell/startup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    orvik::ProgramFolder folder{
        QCoreApplication::applicationDirPath().toStdString(),
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString()};
    std::string out = "new.dat";
    const auto args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--app-dir" && i + 1 < args.size())
            folder.dir = args[++i].toStdString();
        else if (args[i].startsWith("-")) {
            std::fprintf(stderr, "usage: orvik [--app-dir DIR] [OUT.dat]\n");
            return 2;
        } else
            out = args[i].toStdString();
    }

    orvik::ConsolePrompter prompter;
    orvik::QtReleaseLauncher launcher;
    orvik::AppContext ctx(folder, {prompter, launcher});
    orvik::StartUp(ctx);

    if (!orvik::SaveDocument(ctx, out) || !orvik::OpenDocument(ctx, out))
        return 1;
    std::fputs(orvik::DocumentSummary(ctx).c_str(), stdout);
    orvik::ShutDown(ctx);
    return 0;
}
