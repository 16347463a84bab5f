/*
 * Builds the fixed-length identity reply. It is 'P', the model in 5 space-padded bytes from offset
 * 1, the band at 6, and the version in 4 bytes from 8. Offset 12 holds a flag byte, with 0x80 for
 * killed and 0x40 for stunned. Every other byte, offset 7 among them, stays zero.
 */
#include "radiosim/identity.h"

#include <algorithm>

namespace orvik::radiosim {

namespace {

void putText(std::array<uint8_t, kIdentityLength>& reply, std::size_t at, std::size_t width,
             const std::string& text) {
    // The field is first filled with spaces, then overwritten by as much text as fits. "RM4"
    // becomes "RM4" and two spaces, and any text longer than the width is cut.
    std::fill_n(reply.begin() + static_cast<std::ptrdiff_t>(at), width, uint8_t{' '});
    std::copy_n(text.begin(), std::min(width, text.size()),
                reply.begin() + static_cast<std::ptrdiff_t>(at));
}

} // namespace

std::array<uint8_t, kIdentityLength> IdentityReply(const RadioIdentity& identity) {
    std::array<uint8_t, kIdentityLength> reply{};
    reply[0] = 'P';
    putText(reply, 1, 5, identity.model);
    reply[6] = identity.band;
    putText(reply, 8, 4, identity.version);
    reply[12] = static_cast<uint8_t>((identity.killed ? 0x80 : 0) | (identity.stunned ? 0x40 : 0));
    return reply;
}

} // namespace orvik::radiosim
