#pragma once

#include "platform/prompter.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvik {

// Questions on the command line: the confirmation takes --yes or asks on the terminal, the
// retry question says Retry while restarts are left, the version question says No, and the
// password window becomes a prompt (Cancel without a terminal).
class CliPrompter : public Prompter {
  public:
    struct Terminal {
        bool interactive = false;
        std::function<std::optional<std::string>(const std::string& prompt, bool hidden)> ask;
        std::function<void(const std::string& text)> print;
    };

    CliPrompter(bool yes, int retries, Terminal terminal);
    // A message with this text is kept back rather than printed, until taken.
    void holdBack(std::string text) { heldTexts_.push_back(std::move(text)); }
    std::vector<std::string> takeHeldBack() { return std::exchange(held_, {}); }

    Answer message(const std::string& text, Icon icon, Buttons buttons,
                   const std::string& title = {}) override;
    std::optional<std::string> saveFileName(const std::string&, const std::string&,
                                            bool = false) override {
        return std::nullopt;
    }
    std::optional<std::string> openFileName(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> askPassword(const std::string& current) override;

  private:
    bool confirm(const std::string& question);

    bool yes_;
    int retriesLeft_;
    Terminal terminal_;
    std::vector<std::string> heldTexts_;
    std::vector<std::string> held_;
};

} // namespace orvik
