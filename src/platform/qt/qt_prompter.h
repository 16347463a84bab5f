#pragma once

#include "platform/prompter.h"

#include <QMessageBox>
#include <memory>

class QWidget;

namespace orvik {

struct AppContext;

// Message boxes, the save dialog and the password window of the running program. The
// context refers to the prompter, so it is attached once both exist; until then (and
// until the text tables are loaded) the boxes carry Qt's own button captions.
class QtPrompter : public Prompter {
  public:
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void setContext(const AppContext& ctx) { ctx_ = &ctx; }
    void setParentWidget(QWidget* parent) { parent_ = parent; }

    Answer message(const std::string& text, Icon icon, Buttons buttons,
                   const std::string& title = {}) override;
    std::optional<std::string> openFileName(const std::string& filter) override;
    std::optional<std::string> saveFileName(const std::string& suggested, const std::string& filter,
                                            bool callerAsksOverwrite = false) override;
    std::optional<std::string> askPassword(const std::string& current) override;

  private:
    std::optional<std::string> fileDialog(bool save, const std::string& start,
                                          const std::string& filter, bool dialogAsksOverwrite);
    const AppContext* ctx_ = nullptr;
    QWidget* parent_;
};

// The box `message` shows, built but not shown: the program's name as the title unless
// one is given, buttons captioned in the current language, Enter on the first button and
// Esc on Cancel (No when there is no Cancel).
std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, Icon icon, Buttons buttons,
                                            const std::string& title, const AppContext* ctx,
                                            QWidget* parent);
// What the user chose in a box made by MakeMessageBox.
Answer AnswerOf(QMessageBox::StandardButton button);

} // namespace orvik
