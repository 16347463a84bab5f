// The yardstick for orvik's start-up: an empty Qt main window, 800×600 or with --screen as
// large as the screen, shown, quitting once its first frame is on the screen.
#include "platform/qt/first_frame.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    if (argc > 1 && std::strcmp(argv[1], "--screen") == 0)
        window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    else
        window.resize(800, 600);
    window.show();
    orvik::AfterFirstFrame(&window, [] { QApplication::quit(); });
    return QApplication::exec();
}
