#pragma once

#include <optional>
#include <string>

namespace orvik {

enum class Icon { None, Information, Warning, Question, Error };
// YesNoDefaultNo: a question whose careless Enter must not do what it asks.
// TryAgainCancel answers Retry: its first button runs a whole step again, not the last part.
enum class Buttons { Ok, OkCancel, YesNo, YesNoDefaultNo, YesNoCancel, RetryCancel, TryAgainCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// Every message box, question and file dialog the core needs. The program shows Qt
// dialogs; tests script the answers and read back what was shown.
class Prompter {
  public:
    virtual ~Prompter() = default;
    virtual Answer message(const std::string& text, Icon icon, Buttons buttons,
                           const std::string& title = {}) = 0;
    // A file name for Save As, or nothing when the user cancels. Filters read
    // "Data File (*.dat)". The dialog asks before an existing file is replaced, unless the
    // caller asks that question itself.
    virtual std::optional<std::string> saveFileName(const std::string& suggested,
                                                    const std::string& filter,
                                                    bool callerAsksOverwrite = false) = 0;
    // A file to open, or nothing when the user cancels. The dialog starts in `startFolder`
    // ("" leaves it to the dialog).
    virtual std::optional<std::string> openFileName(const std::string& filter,
                                                    const std::string& startFolder) = 0;
    // The programming password window: the typed text on OK, nothing on Cancel.
    virtual std::optional<std::string> askPassword(const std::string& current) = 0;
};

} // namespace orvik
