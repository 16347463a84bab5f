#pragma once

#include "platform/prompter.h"
#include "platform/release_launcher.h"

#include <deque>
#include <string>
#include <vector>

namespace orvik::test {

// Records every message and answers from a queue; an empty queue answers the first
// button (OK, Yes).
class ScriptedPrompter : public Prompter {
  public:
    std::vector<std::string> shown;
    std::vector<std::pair<Icon, Buttons>> kinds; // beside each message of `shown`
    std::vector<std::string> titles;             // likewise; empty for the program's name
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> fileNames;
    std::deque<std::optional<std::string>> passwords;

    Answer message(const std::string& text, Icon icon, Buttons buttons,
                   const std::string& title) override {
        shown.push_back(text);
        kinds.emplace_back(icon, buttons);
        titles.push_back(title);
        if (!answers.empty()) {
            const Answer a = answers.front();
            answers.pop_front();
            return a;
        }
        return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
    }
    std::optional<std::string> saveFileName(const std::string&, const std::string&) override {
        shown.push_back("<save dialog>");
        if (fileNames.empty())
            return std::nullopt;
        auto name = fileNames.front();
        fileNames.pop_front();
        return name;
    }
    std::optional<std::string> askPassword(const std::string&) override {
        shown.push_back("<password window>");
        if (passwords.empty())
            return std::nullopt;
        auto pw = passwords.front();
        passwords.pop_front();
        return pw;
    }
};

class FakeLauncher : public ReleaseLauncher {
  public:
    std::vector<std::string> started;
    bool ended = false;
    std::string failure;
    std::string start(const std::filesystem::path& exe) override {
        started.push_back(exe.string());
        return failure;
    }
    void endProcess() override { ended = true; }
};

} // namespace orvik::test
