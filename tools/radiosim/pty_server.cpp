/*
 * Serve runs one loop on the master. It sends due bytes, then uses ppoll to wait for input or for
 * the next due time. It reads the host's bytes, feeds them to the fleet, saves a radio's memory
 * after a leave or a hang-up, and queues the reply. All outgoing bytes share one deque whose due
 * times never decrease. One MemoryKeeper per radio remembers the last saved memory. When the loop
 * ends, every radio is saved, and a failed save makes the exit status 1.
 */
#include "pty_server.h"

#include "memory_file.h"
#include "radiosim/wire_time.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <iostream>
#include <poll.h>
#include <unistd.h>

namespace orvik::radiosim {

namespace {

using Clock = std::chrono::steady_clock;

struct PendingByte {
    Clock::time_point due;
    uint8_t byte;
};

// A reply never overtakes the one before it, whatever the delay.
void schedule(std::deque<PendingByte>& pending, std::span<const uint8_t> reply,
              Clock::time_point start, bool pace) {
    // A new reply starts no earlier than the last queued byte. If that byte is due at 50 ms and
    // this reply would start at 40 ms, it starts at 50 ms.
    if (!pending.empty())
        start = std::max(start, pending.back().due);
    for (std::size_t i = 0; i < reply.size(); ++i) {
        // With pacing, byte i is due one wire time for i+1 bytes after start, so even the first
        // byte waits one byte time. Without pacing, every byte is due at start.
        const auto due =
            pace ? start + std::chrono::duration_cast<Clock::duration>(WireTime(i + 1)) : start;
        pending.push_back({due, reply[i]});
    }
}

bool sendDue(int fd, std::deque<PendingByte>& pending) {
    const auto now = Clock::now();
    std::vector<uint8_t> chunk;
    // Due times never decrease, so the first byte not yet due ends the run of bytes to send.
    for (const auto& p : pending) {
        if (p.due > now)
            break;
        chunk.push_back(p.byte);
    }
    if (chunk.empty())
        return true;
    const ssize_t sent = ::write(fd, chunk.data(), chunk.size());
    // EAGAIN and EINTR only postpone sending. Any other error ends the server.
    if (sent < 0)
        return errno == EAGAIN || errno == EINTR;
    // After a short write, only the bytes that went out are removed. The rest stay queued for the
    // next turn.
    pending.erase(pending.begin(), pending.begin() + sent);
    return true;
}

timespec toTimespec(Clock::duration d) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
    // Splits the nanoseconds into the whole seconds and the remainder that timespec needs.
    return {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

class MemoryKeeper {
  public:
    MemoryKeeper(const std::optional<std::filesystem::path>& file, const Memory& memory)
        : file_(file), saved_(memory) {}

    // After a finished transfer, so that a host that has seen the last acknowledge finds the
    // file already written.
    void saveIfChanged(const Memory& memory) {
        if (memory != saved_)
            save(memory);
    }
    bool save(const Memory& memory) {
        // A radio without a memory file counts as saved.
        if (!file_)
            return true;
        if (!SaveMemoryFile(*file_, memory)) {
            std::cerr << "orvik-radiosim: cannot save " << file_->string() << "\n";
            return false;
        }
        saved_ = memory;
        return true;
    }

  private:
    std::optional<std::filesystem::path> file_;
    Memory saved_;
};

} // namespace

int Serve(VirtualFleet& fleet, const PseudoTerminal& pty, const ServeOptions& options) {
    const int master = pty.master.get();
    std::vector<MemoryKeeper> keepers;
    for (std::size_t i = 0; i < fleet.size(); ++i)
        keepers.emplace_back(i < options.memoryFiles.size() ? options.memoryFiles[i] : std::nullopt,
                             fleet.radio(i).memory());
    // The fleet's time is measured from this point.
    const auto start = Clock::now();
    std::deque<PendingByte> pending;
    for (;;) {
        if (!sendDue(master, pending)) {
            std::cerr << "orvik-radiosim: write failed: " << std::strerror(errno) << "\n";
            break;
        }
        pollfd pfd{master, POLLIN, 0};
        timespec wait{};
        // With nothing pending the timeout stays null, so ppoll waits for input without limit.
        const timespec* timeout = nullptr;
        if (!pending.empty()) {
            const auto left = pending.front().due - Clock::now();
            if (left > Clock::duration::zero()) {
                wait = toTimespec(left);
                timeout = &wait;
            } else {
                // Bytes are overdue because the last write could not take them. POLLOUT wakes the
                // loop once the line has room.
                pfd.events |= POLLOUT; // due, but the line was full
            }
        }
        // Any ppoll failure ends the loop. EINTR, from a signal let in by waitMask, ends it
        // without a message.
        if (::ppoll(&pfd, 1, timeout, &options.waitMask) < 0) {
            if (errno != EINTR)
                std::cerr << "orvik-radiosim: poll failed: " << std::strerror(errno) << "\n";
            break;
        }
        if (pfd.revents & (POLLERR | POLLHUP | POLLNVAL)) {
            std::cerr << "orvik-radiosim: the pseudo-terminal failed\n";
            break;
        }
        if (!(pfd.revents & POLLIN))
            continue;
        uint8_t buffer[512];
        const ssize_t got = ::read(master, buffer, sizeof buffer);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        // A zero-byte read is treated as a failure as well.
        if (got <= 0) {
            std::cerr << "orvik-radiosim: read failed: " << std::strerror(errno) << "\n";
            break;
        }
        fleet.setTime(std::chrono::duration_cast<VirtualFleet::Time>(Clock::now() - start));
        const auto before = fleet.plugged();
        // The plugged radio and its leave count are noted before receive, so a new Leave in this
        // batch can be told apart.
        const auto leavesBefore = before ? fleet.radio(*before).log().count(CommandKind::Leave) : 0;
        const auto reply = fleet.receive(std::span(buffer, static_cast<std::size_t>(got)));
        const auto now = fleet.plugged();
        if (now && now != before && fleet.size() > 1)
            std::cerr << "orvik-radiosim: radio " << *now + 1 << " of " << fleet.size()
                      << " plugged in\n";
        // The radio that answered is the one plugged in before, or the one that just was.
        const auto answered = before ? before : now;
        if (!answered)
            continue;
        auto& radio = fleet.radio(*answered);
        // A radio that was plugged in before compares against its earlier count. A radio plugged
        // in by this batch counts any Leave at all.
        if (radio.log().count(CommandKind::Leave) > (before == answered ? leavesBefore : 0))
            keepers[*answered].saveIfChanged(radio.memory());
        if (radio.hungUp()) {
            keepers[*answered].saveIfChanged(radio.memory());
            std::cerr << "orvik-radiosim: the radio hung up\n";
            // Only a lone radio ends the server. In a fleet the loop goes on.
            if (fleet.size() == 1)
                break;
        }
        // A pseudo-terminal hands over the host's bytes at once; a cable at 9600 baud would
        // not, so when pacing, the reply waits for them as the radio would.
        const auto arrival = options.pace ? std::chrono::duration_cast<Clock::duration>(
                                                WireTime(static_cast<std::size_t>(got)))
                                          : Clock::duration::zero();
        // A reply is due after the host's bytes would have crossed the wire, plus the radio's
        // configured delay. With pacing and 10 bytes read, that is now + WireTime(10) +
        // replyDelay.
        schedule(pending, reply, Clock::now() + arrival + radio.faults().replyDelay, options.pace);
    }
    bool saved = true;
    for (std::size_t i = 0; i < fleet.size(); ++i)
        saved = keepers[i].save(fleet.radio(i).memory()) && saved;
    return saved ? 0 : 1;
}

} // namespace orvik::radiosim
