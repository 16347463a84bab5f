#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvik::radiosim {

enum class CommandKind {
    Handshake,
    Identify,
    Acknowledge,
    ReadBlock,
    WriteBlock,
    PhaseMark,
    Leave
};

struct Command {
    CommandKind kind;
    uint16_t address = 0; // ReadBlock, WriteBlock
    uint8_t value = 0;    // the count of ReadBlock and WriteBlock, n of PhaseMark
    bool answered = true; // false when a fault or the hang-up swallowed the reply

    bool operator==(const Command&) const = default;
};

// Everything the radio understood, in order of arrival; command number n of the fault
// options is commands[n - 1].
struct RadioLog {
    std::vector<Command> commands;
    std::size_t droppedBytes = 0; // bytes that began no command the radio understood

    std::size_t count(CommandKind kind) const {
        return static_cast<std::size_t>(std::count_if(
            commands.begin(), commands.end(), [kind](const Command& c) { return c.kind == kind; }));
    }
    std::size_t blocksWritten() const { return count(CommandKind::WriteBlock); }
    std::size_t blocksRead() const { return count(CommandKind::ReadBlock); }
    bool leaveReceived() const { return count(CommandKind::Leave) > 0; }
};

} // namespace orvik::radiosim
