#include "cli/cli_prompter.h"

#include <algorithm>

namespace orvik {
namespace {

std::string withoutCarriageReturns(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '\r')
            out += c;
    return out;
}

} // namespace

CliPrompter::CliPrompter(bool yes, int retries, Terminal terminal)
    : yes_(yes), retriesLeft_(retries), terminal_(std::move(terminal)) {}

bool CliPrompter::confirm(const std::string& question) {
    if (yes_)
        return true;
    if (!terminal_.interactive || !terminal_.ask)
        return false;
    const auto reply = terminal_.ask(question + " [y/N] ", false);
    return reply && (*reply == "y" || *reply == "Y" || *reply == "yes");
}

Answer CliPrompter::message(const std::string& text, Icon, Buttons buttons, const std::string&) {
    const std::string shown = withoutCarriageReturns(text);
    if (std::find(heldTexts_.begin(), heldTexts_.end(), text) != heldTexts_.end()) {
        held_.push_back(shown);
        return Answer::Ok;
    }
    switch (buttons) {
    case Buttons::Ok:
        terminal_.print(shown);
        return Answer::Ok;
    case Buttons::OkCancel:
        return confirm(shown) ? Answer::Ok : Answer::Cancel;
    case Buttons::YesNo:
        // Switching releases is a desktop decision; here the answer is always No.
        terminal_.print(shown);
        return Answer::No;
    case Buttons::YesNoDefaultNo:
        // An option on the command line says yes beforehand; unasked, the answer is No.
        terminal_.print(shown);
        return Answer::No;
    case Buttons::YesNoCancel:
        terminal_.print(shown);
        return Answer::Cancel;
    case Buttons::RetryCancel:
    case Buttons::TryAgainCancel:
        // --retries says how often a lost connection is tried again.
        terminal_.print(shown);
        if (retriesLeft_ <= 0)
            return Answer::Cancel;
        --retriesLeft_;
        return Answer::Retry;
    }
    return Answer::Cancel;
}

std::optional<std::string> CliPrompter::askPassword(const std::string&) {
    if (!terminal_.interactive || !terminal_.ask)
        return std::nullopt;
    return terminal_.ask("Programming password: ", true);
}

} // namespace orvik
