#pragma once

#include <QComboBox>
#include <QSignalBlocker>
#include <QString>
#include <string>
#include <vector>

namespace orvik {

// A text of the program's own tables (UTF-8) as the windows show it.
inline QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Fills a list and selects an entry without the list reporting it: filling is showing, and
// showing never stores.
inline void FillQuietly(QComboBox* box, const std::vector<std::string>& entries, int selected) {
    const QSignalBlocker quiet(box);
    box->clear();
    for (const auto& e : entries)
        box->addItem(q(e));
    box->setCurrentIndex(selected);
}

} // namespace orvik
