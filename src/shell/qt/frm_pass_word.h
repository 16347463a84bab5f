#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvik {

struct AppContext;

// The programming password window: up to four characters, starting with the password
// entered last, typed masked unless Show is ticked. Enter in the box confirms. Asked for by
// a radio, it says that the radio is protected by a password.
class FrmPassWord : public QDialog {
  public:
    FrmPassWord(const AppContext& ctx, const std::string& current, bool radioAsks = false,
                QWidget* parent = nullptr);

    // The typed text after OK (trailing spaces removed, cut at a NUL); nothing after Cancel.
    const std::optional<std::string>& password() const { return password_; }

    // Shows the window modally and returns what it gave.
    static std::optional<std::string> Ask(const AppContext& ctx, const std::string& current,
                                          bool radioAsks = false, QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Command1_Click();

    QLabel* Label1;
    QLineEdit* Text1;
    QCheckBox* ShowCheck;
    QPushButton* Command1;
    QPushButton* Command2;
    std::optional<std::string> password_;
};

} // namespace orvik
