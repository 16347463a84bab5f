#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvik::test {

// The far end of a port: tests write to and read from the master side while the program
// opens the slave device like any serial port.
class PseudoTerminal {
  public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool ok() const { return master_ >= 0 && observer_ >= 0; }
    const std::string& slavePath() const { return slavePath_; }

    void send(const std::vector<uint8_t>& bytes);
    // Whatever the program wrote so far; never waits.
    std::vector<uint8_t> take();
    // True once whoever holds the slave open has read everything sent. Asking the kernel
    // also pushes bytes still on their way into the slave's queue, so this never answers
    // true for bytes that merely have not arrived yet.
    bool drained() const;
    void hangUp();

  private:
    int master_ = -1;
    int observer_ = -1; // a slave descriptor that only looks, never reads
    std::string slavePath_;
};

} // namespace orvik::test
