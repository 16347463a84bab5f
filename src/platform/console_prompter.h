#pragma once

#include "platform/prompter.h"

#include <cstdio>

namespace orvik {

// For the command-line front ends: messages go to the terminal, and every question takes
// the answer that loses nothing (Cancel where there is one, else No).
class ConsolePrompter : public Prompter {
  public:
    explicit ConsolePrompter(std::FILE* out = stdout) : out_(out) {}
    Answer message(const std::string& text, Icon icon, Buttons buttons,
                   const std::string& title = {}) override;
    std::optional<std::string> saveFileName(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> openFileName(const std::string&) override { return std::nullopt; }
    std::optional<std::string> askPassword(const std::string&) override { return std::nullopt; }

  private:
    std::FILE* out_;
};

} // namespace orvik
