#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace orvik::test {

// A control of a window by its object name; a missing one fails the test that asked.
template <class T> T& Child(const QObject& window, const char* name) {
    if (auto* child = window.findChild<T*>(name))
        return *child;
    throw std::logic_error(std::string("no control named ") + name);
}

// Shown and active, so that focus and keys behave as for a user.
inline bool ShowActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

inline std::string Text(const QString& s) {
    return s.toStdString();
}

} // namespace orvik::test
