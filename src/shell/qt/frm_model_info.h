#pragma once

#include <QDialog>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace orvik {

struct AppContext;

// Model and band of the document. A new band starts a new document, which `loadNewDoc`
// (the main window's) builds once the model state says which band it is for.
class FrmModelInfo : public QDialog {
  public:
    FrmModelInfo(AppContext& ctx, std::function<void()> loadNewDoc, QWidget* parent = nullptr);

  private:
    void Command1_Click();

    AppContext& ctx_;
    std::function<void()> loadNewDoc_;
    std::array<QLabel*, 2> Label1; // object names Label1_0, Label1_1
    QComboBox* Combo1;
    QComboBox* Combo2;
    QPushButton* Command1;
    QPushButton* Command2;
};

} // namespace orvik
