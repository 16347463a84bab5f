#pragma once

#include <optional>
#include <string>

namespace orvik {

bool StdinIsTerminal();
bool StderrIsTerminal();
// Prints `prompt` on the terminal and reads one line; `hidden` keeps the typing off the
// screen (for passwords). Nothing at end of input.
std::optional<std::string> AskOnTerminal(const std::string& prompt, bool hidden);

} // namespace orvik
