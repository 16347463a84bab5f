#include "link/ports.h"
#include "link/qt/qt_port_list.h"

#include <QSerialPortInfo>
#include <algorithm>
#include <gtest/gtest.h>

namespace orvik {
namespace {

// Only looks at the list: a listed port may be the machine's console.
TEST(AvailablePortNames, ListsEveryPortByNameInNaturalOrder) {
    std::vector<std::string> expected;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        expected.push_back(info.portName().toStdString());

    std::vector<std::string> names = AvailablePortNames();

    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), NaturalPortLess));
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

} // namespace
} // namespace orvik
