#pragma once

#include "editors/editor_scope.h"

#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace orvik {

// The functions of the two side keys, short press and held 1 s, edited in place in the
// working code plug.
class FrmKeyAssignm : public QWidget {
  public:
    explicit FrmKeyAssignm(const EditorScope& ctx, QWidget* parent = nullptr);

    // Applies the alert-lock rule, then shows the four stored codes.
    void SetShowData();

    // Every open key window of this document shows its keys again, after the alert lock
    // may have taken a key's function away.
    static void ShowDataInOpenWindows(const EditorScope& ctx);

  private:
    void Combo1_Click(std::size_t key, int position);

    EditorScope ctx_;

    DocumentHistory::Token followsDocument_; // redraws after an undo, a redo or a read
    std::array<QLabel*, 4> Label1;           // object names Label1_0 .. Label1_3
    std::array<QComboBox*, 4> Combo1;        // PF1, PF2, PF1_1s, PF2_1s
    QPushButton* CommandClose;
    QPushButton* CommandHelp;
};

} // namespace orvik
