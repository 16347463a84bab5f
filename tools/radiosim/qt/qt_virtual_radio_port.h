#pragma once

#include "link/ports.h"
#include "radiosim/virtual_radio_port.h"

#include <QObject>
#include <filesystem>
#include <optional>

namespace orvik::radiosim {

// The virtual radio on the program's event loop: replies arrive after the radio's reply delay
// and the time the bytes would take on a 9600-baud cable, and the memory can live in a file
// between runs.
class QtVirtualRadioPort : public QObject, public VirtualRadioPort {
  public:
    // The name the port list shows for it.
    static constexpr const char* kPortName = kVirtualRadioPortName;

    // Without `pace` replies come on the next turn of the event loop (for tests).
    QtVirtualRadioPort(VirtualRadio& radio, std::optional<std::filesystem::path> memoryFile,
                       bool pace = true);

    void write(std::span<const uint8_t> bytes) override;

  private:
    void saveAfterWrite();

    VirtualRadio& radio_;
    std::optional<std::filesystem::path> memoryFile_;
    std::size_t leavesSeen_ = 0;
    std::size_t blocksWrittenSeen_ = 0;
    bool pace_;
};

} // namespace orvik::radiosim
