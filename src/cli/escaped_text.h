#pragma once

#include <string>
#include <string_view>

namespace orvik {

// Text from files and radios on its way to a terminal or a pipe: control characters (below
// 0x20 but newline and tab, DEL, and the C1 controls U+0080..U+009F) are shown as \xNN, so a
// message holding an escape sequence cannot clear the screen or retitle the terminal. A
// backslash stays as it is; every other byte passes unchanged.
std::string EscapeControls(std::string_view text);

// One line to standard output, escaped as above: every line of the command line goes out
// through here. Flushed, so that a pipe sees each line as it happens.
void PrintLine(const std::string& text);

} // namespace orvik
