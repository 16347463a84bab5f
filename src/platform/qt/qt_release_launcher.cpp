#include "platform/qt/qt_release_launcher.h"

#include <QFileInfo>
#include <QProcess>
#include <cstdlib>

namespace orvik {

std::string QtReleaseLauncher::start(const std::filesystem::path& executable) {
    const QString path = QString::fromStdString(executable.string());
    if (!QFileInfo(path).isExecutable())
        return "The program file is missing or cannot be run.";
    QProcess process;
    process.setProgram(path);
    process.setWorkingDirectory(QFileInfo(path).absolutePath());
    if (!process.startDetached())
        return process.errorString().toStdString();
    return {};
}

// The other release has taken over: this one ends at once, skipping the exit steps.
void QtReleaseLauncher::endProcess() {
    std::_Exit(0);
}

} // namespace orvik
