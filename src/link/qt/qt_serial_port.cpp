#include "link/qt/qt_serial_port.h"

#include <QMetaObject>
#include <utility>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace orvik {

namespace {

PortError NotFound(const std::string& name) {
    return {PortError::Kind::NotFound, "There is no port " + name + "."};
}

// Qt reports a device that another program holds (its lock file or the kernel's EBUSY) as a
// permission error, and takes the lock before it looks for the device, so a missing device
// whose lock someone holds looks forbidden too.
PortError PermissionFailure(const std::string& name) {
#ifdef Q_OS_UNIX
    const std::string path = name.starts_with('/') ? name : "/dev/" + name;
    if (::access(path.c_str(), F_OK) != 0)
        return NotFound(name);
    if (::access(path.c_str(), R_OK | W_OK) != 0)
        return {PortError::Kind::Permission, "Access to " + name + " is denied."};
#endif
    // Windows denies a port exactly when someone has it open.
    return {PortError::Kind::Busy, name + " is in use by another program."};
}

PortError OpenFailure(const QSerialPort& port, const std::string& name) {
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError:
        return NotFound(name);
    case QSerialPort::PermissionError:
        return PermissionFailure(name);
    default:
        return {PortError::Kind::Other, name + ": " + port.errorString().toStdString()};
    }
}

} // namespace

QtSerialPort::QtSerialPort() {
    QObject::connect(&port_, &QSerialPort::readyRead, &port_, [this] { receive(); });
    QObject::connect(&port_, &QSerialPort::errorOccurred, &port_,
                     [this](QSerialPort::SerialPortError error) { lost(error); });
}

bool QtSerialPort::open(const std::string& name) {
    close();
    received_.clear();
    threshold_ = 1;
    name_ = name;
    error_ = {};
    if (name.empty()) {
        error_ = {PortError::Kind::NotFound, "No port is selected."};
        return false;
    }
    port_.setPortName(QString::fromStdString(name));
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        error_ = OpenFailure(port_, name);
        return false;
    }
    ++session_;
    // The modem lines start the same way whatever the last program left on them.
    // Pseudo-terminals have no modem lines and refuse both calls: no fault of the port.
    port_.setDataTerminalReady(true);
    port_.setRequestToSend(false);
    port_.clearError();
    return true;
}

void QtSerialPort::close() {
    if (port_.isOpen())
        port_.close();
}

bool QtSerialPort::isOpen() const {
    return port_.isOpen();
}

void QtSerialPort::flush() {
    received_.clear();
    if (port_.isOpen())
        port_.clear(QSerialPort::AllDirections);
}

void QtSerialPort::write(std::span<const uint8_t> bytes) {
    if (!port_.isOpen()) {
        error_ = {PortError::Kind::Other, "The port is not open."};
        return;
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (port_.write(reinterpret_cast<const char*>(bytes.data()), size) != size)
        error_ = {PortError::Kind::Other, name_ + ": " + port_.errorString().toStdString()};
}

void QtSerialPort::setThreshold(int bytes) {
    threshold_ = bytes;
}

std::vector<uint8_t> QtSerialPort::readAll() {
    takePending();
    return std::exchange(received_, {});
}

PortError QtSerialPort::lastError() const {
    return error_;
}

void QtSerialPort::takePending() {
    if (!port_.isOpen())
        return;
    const QByteArray bytes = port_.readAll();
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    received_.insert(received_.end(), data, data + bytes.size());
}

// While the owner's handler runs a nested event loop (a message box, a dialog), QSerialPort
// goes on reading but announces nothing: those bytes are taken in and announced once the
// handler returns.
void QtSerialPort::receive() {
    while (port_.isOpen() && port_.bytesAvailable() > 0) {
        takePending();
        if (threshold_ > 0 && received_.size() >= static_cast<std::size_t>(threshold_) &&
            onThresholdReached)
            onThresholdReached();
    }
}

// When the far end hangs up, QSerialPort keeps the port open and reports a read error on
// every turn of the event loop. It is still inside its read when it reports, so the port is
// closed on the next turn rather than under its feet.
void QtSerialPort::lost(QSerialPort::SerialPortError error) {
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    if (!port_.isOpen())
        return;
    // The system's text is stale here: a read that ends the line sets no error number.
    error_ = {PortError::Kind::Other, "The connection on " + name_ + " was lost."};
    QMetaObject::invokeMethod(
        &port_,
        [this, session = session_] {
            if (session == session_)
                close();
        },
        Qt::QueuedConnection);
}

} // namespace orvik
