#pragma once

#include "text/desktop_texts.h"
#include "text/text_table.h"

#include "platform/prompter.h"

#include <QMessageBox>
#include <functional>
#include <memory>

class QWidget;

namespace orvik {

struct MessageTexts;

// Message boxes, the save dialog and the password window of the running program. The
// texts and the password window come from the program that owns the prompter, once they
// exist; until then the boxes carry Qt's own button captions and no password is asked.
class QtPrompter : public Prompter {
  public:
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    using PasswordWindow =
        std::function<std::optional<std::string>(const std::string& current, QWidget* parent)>;
    void setTexts(const LanguageState& lang, const MessageTexts& msg) {
        lang_ = &lang;
        msg_ = &msg;
    }
    // The names the file dialogs give the program's own files.
    void setFileTypeNames(const DesktopTexts& texts) { fileTypes_ = &texts; }
    void setPasswordWindow(PasswordWindow window) { passwordWindow_ = std::move(window); }
    void setParentWidget(QWidget* parent) { parent_ = parent; }

    Answer message(const std::string& text, Icon icon, Buttons buttons,
                   const std::string& title = {}) override;
    std::optional<std::string> openFileName(const std::string& filter,
                                            const std::string& startFolder) override;
    std::optional<std::string> saveFileName(const std::string& suggested, const std::string& filter,
                                            bool callerAsksOverwrite = false) override;
    std::optional<std::string> askPassword(const std::string& current) override;

  private:
    std::optional<std::string> fileDialog(bool save, const std::string& start,
                                          const std::string& filter, bool dialogAsksOverwrite);
    const LanguageState* lang_ = nullptr;
    const MessageTexts* msg_ = nullptr;
    const DesktopTexts* fileTypes_ = nullptr;
    PasswordWindow passwordWindow_;
    QWidget* parent_;
};

// The box `message` shows, built but not shown: the program's name as the title unless
// one is given, buttons captioned in the current language, Enter on the first button and
// Esc on Cancel (No when there is no Cancel).
std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, Icon icon, Buttons buttons,
                                            const std::string& title, const LanguageState* lang,
                                            const MessageTexts* msg, QWidget* parent);
// What the user chose in a box made by MakeMessageBox.
Answer AnswerOf(QMessageBox::StandardButton button);

} // namespace orvik
