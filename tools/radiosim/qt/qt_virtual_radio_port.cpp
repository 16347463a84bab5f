#include "qt/qt_virtual_radio_port.h"

#include "platform/file_io.h"
#include "radiosim/wire_time.h"

#include <QTimer>
#include <chrono>

namespace orvik::radiosim {

QtVirtualRadioPort::QtVirtualRadioPort(VirtualRadio& radio,
                                       std::optional<std::filesystem::path> memoryFile, bool pace)
    : VirtualRadioPort(radio), radio_(radio), memoryFile_(std::move(memoryFile)), pace_(pace) {}

void QtVirtualRadioPort::write(std::span<const uint8_t> bytes) {
    const auto before = pending();
    VirtualRadioPort::write(bytes);
    saveAfterWrite();
    const auto wire = WireTime(bytes.size() + pending() - before);
    auto delay = radio_.faults().replyDelay;
    if (pace_)
        delay += std::chrono::duration_cast<std::chrono::milliseconds>(wire);
    // Precise, like the program's reply timer, so that a radio answering just inside the
    // limit is heard.
    QTimer::singleShot(static_cast<int>(delay.count()), Qt::PreciseTimer, this,
                       [this] { deliver(); });
}

// Once a write transfer has left programming mode the memory goes to its file, so the
// radio remembers what was written the next time the program starts.
void QtVirtualRadioPort::saveAfterWrite() {
    const auto& log = radio_.log();
    const auto leaves = log.count(CommandKind::Leave);
    if (!memoryFile_ || leaves == leavesSeen_)
        return;
    leavesSeen_ = leaves;
    if (log.blocksWritten() == blocksWrittenSeen_)
        return;
    blocksWrittenSeen_ = log.blocksWritten();
    WriteFileWhole(*memoryFile_, radio_.memory());
}

} // namespace orvik::radiosim
