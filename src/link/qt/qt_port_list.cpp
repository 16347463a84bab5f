/*
 * Lists the computer's serial ports by name, sorted with NaturalPortLess so that COM9 comes before
 * COM10.
 */
#include "link/qt/qt_port_list.h"

#include "link/ports.h"

#include <QSerialPortInfo>
#include <algorithm>

namespace orvik {

std::vector<std::string> AvailablePortNames() {
    std::vector<std::string> names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names.push_back(info.portName().toStdString());
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return NaturalPortLess(a, b); });
    return names;
}

} // namespace orvik
