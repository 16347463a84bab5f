#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace orvik {

struct AppContext;

// Hands a URL to the desktop (its browser); QDesktopServices::openUrl in the program.
using UrlOpener = std::function<bool(const QUrl&)>;

// The user guide's page in the program folder, in the current language, at the section of
// the window `section` names ("" for its beginning).
QUrl GuideUrl(const AppContext& ctx, const QString& section);

// Opens the guide at `section` in the system's browser; a guide that is not installed is
// named in a message instead.
void OpenGuide(AppContext& ctx, const QString& section, const UrlOpener& open);

// Shows the Help button of an editor window and makes it open the window's own section.
void ConnectHelpButton(QWidget* window, std::function<void(const QString& section)> help);

} // namespace orvik
