/*
 * Emulates the radio's end of the programming protocol. receive() buffers the incoming bytes, and
 * commandLength() decides how many front bytes make one complete command. parse() decodes them,
 * execute() applies them to the 1024-byte memory and builds the reply, and applyFaults() then
 * damages that reply as Faults asks. Outside programming mode only a handshake is understood, and
 * Leave ends that mode.
 */
#include "radiosim/virtual_radio.h"

#include <algorithm>

namespace orvik::radiosim {

namespace {

constexpr uint8_t kIdentify = 0x02;
constexpr uint8_t kAcknowledge = 0x06;
constexpr uint8_t kReadBlock = 'R';
constexpr uint8_t kWriteBlock = 'W';
constexpr uint8_t kPhaseMark = 0x85;
constexpr uint8_t kLeave = 'E';
constexpr std::string_view kHandshake = "PROGRAM";

// Opcode, address high byte, address low byte and byte count; a Write block carries its data after
// these four.
constexpr std::size_t kBlockHeader = 4;

// A stored password ends at the first 0xFF or 0x00 byte, or after four bytes.
bool endsPassword(uint8_t byte) {
    return byte == 0xFF || byte == 0x00;
}

} // namespace

VirtualRadio::VirtualRadio(RadioIdentity identity, Faults faults)
    : identity_(std::move(identity)), faults_(faults) {
    memory_.fill(0xFF);
}

bool VirtualRadio::setPassword(std::string_view password) {
    if (password.size() > kPasswordLength ||
        std::any_of(password.begin(), password.end(),
                    [](char c) { return endsPassword(static_cast<uint8_t>(c)); }))
        return false;
    // The field is erased first, so a shorter password is followed by 0xFF: "ab" is stored as 'a',
    // 'b', 0xFF, 0xFF and reads back as "ab", and an empty one leaves all four bytes at 0xFF.
    const auto field = memory_.begin() + kPasswordAddress;
    std::fill_n(field, kPasswordLength, uint8_t{0xFF});
    std::copy(password.begin(), password.end(), field);
    return true;
}

std::string VirtualRadio::password() const {
    const auto field = memory_.begin() + kPasswordAddress;
    return std::string(field, std::find_if(field, field + kPasswordLength, endsPassword));
}

void VirtualRadio::setTestBlock(std::span<const uint8_t, kTestBlockLength> block) {
    std::copy(block.begin(), block.end(), memory_.begin() + kTestBlockAddress);
}

bool VirtualRadio::setSerialNumber(std::string_view serial) {
    if (serial.size() > kSerialNumberLength)
        return false;
    const auto field = memory_.begin() + kSerialNumberAddress;
    std::fill_n(field, kSerialNumberLength, uint8_t{0xFF});
    std::copy(serial.begin(), serial.end(), field);
    return true;
}

std::vector<uint8_t> VirtualRadio::receive(std::span<const uint8_t> bytes) {
    std::vector<uint8_t> replies;
    if (hungUp_)
        return replies;
    input_.insert(input_.end(), bytes.begin(), bytes.end());
    while (!hungUp_) {
        const auto length = commandLength();
        if (!length)
            break;
        if (*length == 0) {
            // Resynchronise on the next byte: a command may begin anywhere in line noise.
            input_.erase(input_.begin());
            ++log_.droppedBytes;
            continue;
        }
        // The command runs before it is logged and before its bytes are erased, so execute() sees
        // its own number as the log size plus one, and the span it gets still points into live
        // input.
        Command command = parse();
        const auto reply = execute(command, std::span(input_).first(*length));
        log_.commands.push_back(command);
        replies.insert(replies.end(), reply.begin(), reply.end());
        input_.erase(input_.begin(), input_.begin() + static_cast<std::ptrdiff_t>(*length));
    }
    // Bytes after the command that caused the hang-up are thrown away unanswered, and later
    // receives take nothing in.
    if (hungUp_)
        input_.clear();
    return replies;
}

std::optional<std::size_t> VirtualRadio::commandLength() const {
    if (input_.empty())
        return std::nullopt;
    const std::size_t have = input_.size();
    // The handshake is matched on whatever part has arrived: "PRO" waits for more, while "PRX"
    // drops the 'P' and resynchronises. It is accepted in either mode.
    if (input_[0] == kHandshake[0]) {
        const std::size_t compared = std::min(have, kHandshake.size());
        if (!std::equal(input_.begin(), input_.begin() + static_cast<std::ptrdiff_t>(compared),
                        kHandshake.begin()))
            return 0;
        if (compared < kHandshake.size())
            return std::nullopt;
        return kHandshake.size();
    }
    if (!programming_)
        return 0;
    switch (input_[0]) {
    case kIdentify:
    case kAcknowledge:
    case kLeave:
        return 1;
    case kReadBlock:
        if (have < kBlockHeader)
            return std::nullopt;
        return kBlockHeader;
    case kWriteBlock: {
        if (have < kBlockHeader)
            return std::nullopt;
        // The fourth byte is the data length, so a count of 16 makes the command 20 bytes long.
        const std::size_t length = kBlockHeader + input_[3];
        if (have < length)
            return std::nullopt;
        return length;
    }
    case kPhaseMark:
        if (have < 3)
            return std::nullopt;
        // A phase mark is three bytes ending in an acknowledge; any other third byte drops the
        // first byte.
        return input_[2] == kAcknowledge ? 3 : 0;
    default:
        return 0;
    }
}

Command VirtualRadio::parse() const {
    switch (input_[0]) {
    case kIdentify:
        return {CommandKind::Identify};
    case kAcknowledge:
        return {CommandKind::Acknowledge};
    case kLeave:
        return {CommandKind::Leave};
    case kReadBlock:
    case kWriteBlock:
        return {input_[0] == kReadBlock ? CommandKind::ReadBlock : CommandKind::WriteBlock,
                static_cast<uint16_t>(input_[1] << 8 | input_[2]), input_[3]};
    case kPhaseMark:
        return {CommandKind::PhaseMark, 0, input_[1]};
    default:
        // Only the handshake gets here, since commandLength accepts no other first byte.
        return {CommandKind::Handshake};
    }
}

std::vector<uint8_t> VirtualRadio::execute(Command& command, std::span<const uint8_t> bytes) {
    // The check comes before the command runs. With a limit of 3, three block commands are
    // answered, and the fourth command of any kind stores nothing, goes unanswered and silences
    // the radio. A limit of 0 silences it at the first command.
    if (faults_.hangUpAfterBlocks && blocksMoved_ >= *faults_.hangUpAfterBlocks) {
        hungUp_ = true;
        command.answered = false;
        return {};
    }
    std::vector<uint8_t> reply{kAcknowledge};
    bool dataReply = false;
    switch (command.kind) {
    case CommandKind::Handshake:
        programming_ = true;
        if (faults_.identityForProgram) {
            const auto identity = IdentityReply(identity_);
            reply.assign(identity.begin(), identity.end());
        }
        break;
    case CommandKind::Identify: {
        const auto identity = IdentityReply(identity_);
        reply.assign(identity.begin(), identity.end());
        break;
    }
    case CommandKind::ReadBlock:
        reply = readBlock(command.address, command.value);
        dataReply = true;
        // Counted before applyFaults, so the first data reply is number 1 there.
        ++dataReplies_;
        ++blocksMoved_;
        break;
    case CommandKind::WriteBlock:
        writeBlock(command.address, bytes.subspan(kBlockHeader));
        ++blocksMoved_;
        break;
    case CommandKind::Leave:
        programming_ = false;
        break;
    case CommandKind::Acknowledge:
    case CommandKind::PhaseMark:
        break;
    }
    applyFaults(reply, static_cast<unsigned>(log_.commands.size() + 1), dataReply);
    // A reply emptied by a fault is logged as unanswered; this includes a one-byte acknowledge hit
    // by shortReplyTo.
    command.answered = !reply.empty();
    return reply;
}

std::vector<uint8_t> VirtualRadio::readBlock(uint16_t address, uint8_t count) {
    // Echoes the request header under the Write-block opcode, then the data: address 1020 with
    // count 8 gives the last four memory bytes followed by four 0xFF.
    std::vector<uint8_t> reply{kWriteBlock, static_cast<uint8_t>(address >> 8),
                               static_cast<uint8_t>(address & 0xFF), count};
    // Past the end of the memory the radio reads open bus.
    for (std::size_t at = address; at < std::size_t{address} + count; ++at)
        reply.push_back(at < kMemorySize ? memory_[at] : uint8_t{0xFF});
    return reply;
}

void VirtualRadio::writeBlock(uint16_t address, std::span<const uint8_t> data) {
    // Data past the end of memory is dropped, and the failing cell stores the inverted byte, so
    // 0x5A written there reads back as 0xA5.
    for (std::size_t i = 0; i < data.size() && address + i < kMemorySize; ++i)
        memory_[address + i] =
            faults_.corruptWriteAt == address + i ? static_cast<uint8_t>(~data[i]) : data[i];
}

void VirtualRadio::applyFaults(std::vector<uint8_t>& reply, unsigned commandNumber,
                               bool dataReply) {
    // A missing reply overrides every other fault. Otherwise the address, garble and short faults
    // can all hit the same reply, in that order.
    if (faults_.noReplyTo == commandNumber) {
        reply.clear();
        return;
    }
    // Flipping the top address bit keeps the echo clear of every block the host singles out
    // (320, 480, 496), so the reply cannot be taken for one of those instead.
    if (dataReply && faults_.wrongAddressInDataReply == dataReplies_)
        reply[1] ^= 0x80;
    if (faults_.garbleReplyTo == commandNumber)
        reply[0] = static_cast<uint8_t>(~reply[0]);
    if (faults_.shortReplyTo == commandNumber)
        reply.pop_back();
}

} // namespace orvik::radiosim
