/*
 * Prints the title and message to the stream given at construction and answers at once, without
 * reading input.
 */
#include "platform/console_prompter.h"

namespace orvik {

Answer ConsolePrompter::message(const std::string& text, Icon, Buttons buttons,
                                const std::string& title) {
    std::string shown;
    // Carriage returns are dropped, so CRLF line ends print as plain newlines.
    for (char c : text)
        if (c != '\r')
            shown += c;
    std::fprintf(out_, "%s%s%s\n", title.c_str(), title.empty() ? "" : ": ", shown.c_str());
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

} // namespace orvik
