#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace orvik {

struct AppContext;

// Chooses the language of the windows opened from now on. Only the language index moves;
// the main window notices the change when it is activated again.
class FrmSetLanguage : public QDialog {
  public:
    explicit FrmSetLanguage(AppContext& ctx, QWidget* parent = nullptr);

  private:
    void Command1_Click();

    AppContext& ctx_;
    QLabel* Label1;
    QComboBox* Combo1;
    QPushButton* Command1;
    QPushButton* Command2;
};

} // namespace orvik
