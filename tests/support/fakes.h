#pragma once

#include "platform/prompter.h"
#include "platform/release_launcher.h"

#include <deque>
#include <string>
#include <vector>

namespace orvik::test {

// Records every message and answers from a queue; an empty queue answers the default
// button (OK, Yes, Retry; No where No is the default).
class ScriptedPrompter : public Prompter {
  public:
    std::vector<std::string> shown;
    // Beside each entry of `shown`; a dialog counts as OK/Cancel without an icon or title.
    std::vector<std::pair<Icon, Buttons>> kinds;
    std::vector<std::string> titles; // empty for the program's name
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> fileNames;
    std::vector<std::string> suggestedNames; // what each save dialog offered
    std::deque<std::optional<std::string>> openNames;
    std::deque<std::optional<std::string>> passwords;

    Answer message(const std::string& text, Icon icon, Buttons buttons,
                   const std::string& title) override {
        record(text, icon, buttons, title);
        if (answers.empty())
            return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok
                   : buttons == Buttons::RetryCancel || buttons == Buttons::TryAgainCancel
                       ? Answer::Retry
                   : buttons == Buttons::YesNoDefaultNo ? Answer::No
                                                        : Answer::Yes;
        return next(answers);
    }
    // `shown` with each message cut at its first line break, for checks of the first line.
    std::vector<std::string> firstLines() const {
        std::vector<std::string> lines;
        for (const auto& text : shown)
            lines.push_back(text.substr(0, text.find("\r\n")));
        return lines;
    }
    std::optional<std::string> saveFileName(const std::string& suggested, const std::string&,
                                            bool = false) override {
        suggestedNames.push_back(suggested);
        return dialog("<save dialog>", fileNames);
    }
    std::vector<std::string> startFolders; // where each open dialog started
    std::optional<std::string> openFileName(const std::string&,
                                            const std::string& startFolder) override {
        startFolders.push_back(startFolder);
        return dialog("<open dialog>", openNames);
    }
    std::optional<std::string> askPassword(const std::string&) override {
        return dialog("<password window>", passwords);
    }

  private:
    void record(const std::string& text, Icon icon, Buttons buttons, const std::string& title) {
        shown.push_back(text);
        kinds.emplace_back(icon, buttons);
        titles.push_back(title);
    }
    template <class T> static T next(std::deque<T>& queue) {
        T value = queue.front();
        queue.pop_front();
        return value;
    }
    std::optional<std::string> dialog(const char* name,
                                      std::deque<std::optional<std::string>>& queue) {
        record(name, Icon::None, Buttons::OkCancel, {});
        return queue.empty() ? std::nullopt : next(queue);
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
