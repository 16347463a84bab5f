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
    // Beside each entry of `shown`; a dialog counts as OK/Cancel without an icon.
    std::vector<std::pair<Icon, Buttons>> kinds;
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> fileNames;
    std::deque<std::optional<std::string>> passwords;

    Answer message(const std::string& text, Icon icon, Buttons buttons,
                   const std::string&) override {
        shown.push_back(text);
        kinds.emplace_back(icon, buttons);
        if (!answers.empty()) {
            const Answer a = answers.front();
            answers.pop_front();
            return a;
        }
        return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
    }
    std::optional<std::string> saveFileName(const std::string&, const std::string&) override {
        shown.push_back("<save dialog>");
        kinds.emplace_back(Icon::None, Buttons::OkCancel);
        if (fileNames.empty())
            return std::nullopt;
        auto name = fileNames.front();
        fileNames.pop_front();
        return name;
    }
    std::deque<std::optional<std::string>> openNames;
    std::optional<std::string> openFileName(const std::string&) override {
        shown.push_back("<open dialog>");
        kinds.emplace_back(Icon::None, Buttons::OkCancel);
        if (openNames.empty())
            return std::nullopt;
        auto name = openNames.front();
        openNames.pop_front();
        return name;
    }
    std::optional<std::string> askPassword(const std::string&) override {
        shown.push_back("<password window>");
        kinds.emplace_back(Icon::None, Buttons::OkCancel);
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
