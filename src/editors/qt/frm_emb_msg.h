#pragma once

#include "editors/editor_scope.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvik {

// The two message lines the radio shows, edited in place in the working code plug. A
// child of the main window's document area; Close closes the child window around it.
class FrmEmbMsg : public QWidget {
  public:
    explicit FrmEmbMsg(const EditorScope& ctx, QWidget* parent = nullptr);
    ~FrmEmbMsg() override;

  private:
    void ShowLines();
    void StoreLine(std::size_t index);
    void CommandClose_Click();

    EditorScope ctx_;
    DocumentHistory::Token followsDocument_; // redraws after an undo, a redo or a read
    std::array<QLabel*, 2> Label1;           // object names Label1_0, Label1_1
    std::array<QLineEdit*, 2> Text1;         // object names Text1_0, Text1_1
    QPushButton* CommandClose;
    QPushButton* CommandHelp;
};

} // namespace orvik
