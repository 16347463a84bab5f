/*
 * Checks EscapeControls. C0 controls other than tab and newline, DEL, and two-byte UTF-8 C1
 * controls become \xNN escapes. Other UTF-8 text, backslashes and a lone lead byte pass through
 * unchanged.
 */
#include "cli/escaped_text.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(EscapeControls, ShowsControlCharactersAndKeepsTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain text\twith tab\n", "plain text\twith tab\n"},
        {"\x1b[2J", "\\x1b[2J"},
        {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"cr\r", "cr\\x0d"},
        {"del\x7f", "del\\x7f"},
        {"\xc2\x9b"
         "2J",
         "\\x9b2J"},                                        // C1 CSI in UTF-8
        {"\xc2\xa0 \xe4\xb8\xad", "\xc2\xa0 \xe4\xb8\xad"}, // no-break space, a Chinese character
        {"back\\slash", "back\\slash"},
        {"\xc2", "\xc2"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(EscapeControls(text), shown) << text;
}

} // namespace
} // namespace orvik
