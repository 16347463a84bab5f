#pragma once

#include "platform/prompter.h"

#include <functional>
#include <optional>
#include <string>

namespace orvik {

struct AppContext;

// Questions on the command line: the confirmation takes --yes or asks on the terminal, the
// retry question says OK while restarts are left, the version question says No, and the
// password window becomes a prompt (Cancel without a terminal).
class CliPrompter : public Prompter {
  public:
    struct Terminal {
        bool interactive = false;
        std::function<std::optional<std::string>(const std::string& prompt, bool hidden)> ask;
        std::function<void(const std::string& text)> print;
    };

    CliPrompter(bool yes, int retries, Terminal terminal);
    // The context whose language and texts the questions are recognised by.
    void attach(const AppContext& ctx) { ctx_ = &ctx; }

    Answer message(const std::string& text, Icon icon, Buttons buttons,
                   const std::string& title = {}) override;
    std::optional<std::string> saveFileName(const std::string&, const std::string&,
                                            bool = false) override {
        return std::nullopt;
    }
    std::optional<std::string> openFileName(const std::string&) override { return std::nullopt; }
    std::optional<std::string> askPassword(const std::string& current) override;

  private:
    bool confirm(const std::string& question);

    const AppContext* ctx_ = nullptr;
    bool yes_;
    int retriesLeft_;
    Terminal terminal_;
};

} // namespace orvik
