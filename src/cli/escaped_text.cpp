/*
 * Escapes control bytes in text bound for a terminal or a pipe, and writes lines to stdout through
 * that escaping.
 */
#include "cli/escaped_text.h"

#include <cstdio>

namespace orvik {
namespace {

void escape(std::string& out, unsigned char c) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02x", c);
    out += hex;
}

} // namespace

std::string EscapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        // ESC (0x1b) becomes the four characters \x1b.
        if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7f) {
            escape(out, c);
        } else if (c == 0xc2 && next >= 0x80 && next <= 0x9f) {
            // A C1 control in UTF-8: shown as the code point it stands for.
            escape(out, next);
            // Skips the second byte, which was written as part of the escape.
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void PrintLine(const std::string& text) {
    std::fputs(EscapeControls(text).c_str(), stdout);
    // Adds a newline only when the text lacks one; the escaping keeps '\n', so the original text's
    // last byte decides.
    if (text.empty() || text.back() != '\n')
        std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace orvik
