#pragma once

#include "editors/editor_scope.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvik {

// What the radio last reported about itself, read-only. The rows stand in the order the
// printed report lists them; the rows the window keeps hidden exist for that report.
class FrmEMG : public QDialog {
  public:
    static constexpr std::size_t kRowCount = 14;
    static constexpr std::size_t kTextCount = 12;

    explicit FrmEMG(const EditorScope& ctx, QWidget* parent = nullptr);

    // Fills every control, the hidden ones included, from the radio information record.
    void ShowByData();

  private:
    EditorScope ctx_;
    DocumentHistory::Token followsDocument_;  // redraws after an undo, a redo or a read
    std::array<QLabel*, kRowCount> Label1;    // Label1_0 .. Label1_13, one per row
    QLabel* Label2;                           // second half of the maintenance caption
    std::array<QLineEdit*, kTextCount> Text1; // Text1_0 .. Text1_11, the text rows in order
    QComboBox* Combo1;                        // model
    QComboBox* Combo2;                        // band
    QPushButton* CommandClose;
    QPushButton* CommandHelp;
};

} // namespace orvik
