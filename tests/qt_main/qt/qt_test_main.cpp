// Widget tests need a QApplication; it must exist before the first widget is built.
#include "platform/qt/deferred_icon_style.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Test discovery only lists names; Qt's start-up notes would end up among them.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // CTest sets the platform; a run by hand has no display either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Window geometry, backups and the like never reach the real user's settings and data.
    QTemporaryDir settings;
    qputenv("XDG_DATA_HOME", settings.filePath(QStringLiteral("data")).toLocal8Bit());
    QApplication app(argc, argv);
    // The program's own style, so that every widget test runs on it.
    QApplication::setStyle(new orvik::DeferredIconStyle);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    return RUN_ALL_TESTS();
}
