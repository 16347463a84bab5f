#pragma once

#include "radiosim/identity.h"
#include "radiosim/radio_log.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvik::radiosim {

inline constexpr std::size_t kMemorySize = 1024;
inline constexpr std::size_t kPasswordAddress = 492;
inline constexpr std::size_t kPasswordLength = 4;
inline constexpr std::size_t kTestBlockAddress = 496;
inline constexpr std::size_t kTestBlockLength = 16;
inline constexpr std::size_t kSerialNumberAddress = 448;
inline constexpr std::size_t kSerialNumberLength = 16;

using Memory = std::array<uint8_t, kMemorySize>;

// Misbehaviour on demand. Commands are numbered from 1 in order of arrival, over the whole
// life of the radio (a repeated handshake counts again); data replies (answers to Read block)
// are numbered from 1 separately. Only the reply suffers: the command itself takes effect, so
// a write whose acknowledge is lost has still stored its block.
struct Faults {
    std::optional<unsigned> noReplyTo{};
    std::optional<unsigned> garbleReplyTo{};           // first byte inverted
    std::optional<unsigned> shortReplyTo{};            // last byte missing
    std::optional<unsigned> wrongAddressInDataReply{}; // top address bit flipped
    // After this many Read or Write block commands, the next command of any kind goes
    // unanswered and the radio falls silent for good.
    std::optional<unsigned> hangUpAfterBlocks{};
    // For whoever carries the replies: how long the radio thinks before it answers.
    std::chrono::milliseconds replyDelay{0};
    // Answer the handshake with the identity instead of the acknowledge.
    bool identityForProgram = false;
    // A failing cell: whatever is written to this address is stored with every bit inverted.
    std::optional<unsigned> corruptWriteAt{};
};

// Whatever is at the radio's end of the cable: one radio, or radios taking turns.
class CableEnd {
  public:
    virtual ~CableEnd() = default;
    // The bytes the host sends, in pieces of any size; what comes back to every command
    // completed so far.
    virtual std::vector<uint8_t> receive(std::span<const uint8_t> bytes) = 0;
};

// The radio's side of the programming cable.
class VirtualRadio : public CableEnd {
  public:
    // The memory starts erased (0xFF): no password, no channels.
    explicit VirtualRadio(RadioIdentity identity = {}, Faults faults = {});

    std::vector<uint8_t> receive(std::span<const uint8_t> bytes) override;

    Memory& memory() { return memory_; }
    const Memory& memory() const { return memory_; }
    RadioIdentity& identity() { return identity_; }
    const RadioIdentity& identity() const { return identity_; }
    const Faults& faults() const { return faults_; }
    const RadioLog& log() const { return log_; }

    // False for more than 4 characters or a 0x00 or 0xFF byte, which would end it early.
    bool setPassword(std::string_view password);
    std::string password() const;
    void setTestBlock(std::span<const uint8_t, kTestBlockLength> block);
    // In the information area, where the radio-information read finds it; false for more
    // than 16 characters.
    bool setSerialNumber(std::string_view serial);

    bool programming() const { return programming_; }
    bool hungUp() const { return hungUp_; }

  private:
    // How many bytes at the front of the input make up one command: 0 when they begin none
    // the radio understands, nothing while the command is still incomplete.
    std::optional<std::size_t> commandLength() const;
    Command parse() const;
    std::vector<uint8_t> execute(Command& command, std::span<const uint8_t> bytes);
    std::vector<uint8_t> readBlock(uint16_t address, uint8_t count);
    void writeBlock(uint16_t address, std::span<const uint8_t> data);
    void applyFaults(std::vector<uint8_t>& reply, unsigned commandNumber, bool dataReply);

    Memory memory_;
    RadioIdentity identity_;
    Faults faults_;
    RadioLog log_;
    std::vector<uint8_t> input_;
    bool programming_ = false;
    bool hungUp_ = false;
    unsigned blocksMoved_ = 0;
    unsigned dataReplies_ = 0;
};

} // namespace orvik::radiosim
