/*
 * Reads the radio's password from a block reply and decides whether the entered text opens the
 * radio.
 */
#include "link/password.h"

namespace orvik {

std::string RadioPassword(std::span<const uint8_t> frame) {
    std::string pw;
    // Frame bytes 16..19; a shorter frame yields fewer characters.
    for (std::size_t i = 16; i < 20 && i < frame.size(); ++i) {
        if (frame[i] == 0xFF || frame[i] == 0x00)
            break;
        pw += static_cast<char>(frame[i]);
    }
    while (!pw.empty() && pw.back() == ' ')
        pw.pop_back();
    return pw;
}

bool PasswordMatches(std::span<const uint8_t> frame, const std::string& entered) {
    const auto pw = RadioPassword(frame);
    return pw.empty() || pw == entered;
}

} // namespace orvik
