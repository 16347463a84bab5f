#pragma once

#include "channels/batch_apply.h"
#include "channels/channel_scope.h"

#include <QDialog>
#include <array>
#include <map>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;

namespace orvik {

// Sets chosen settings of a range of channels in one step. Which settings take part is
// the user's lasting choice of edit items, kept in "BatchFun.ini"; the dialog changes the
// working code plug's channels directly and the open channel windows redraw after.
class FrmCHBatch : public QDialog {
  public:
    explicit FrmCHBatch(const BatchScope& ctx, QWidget* parent = nullptr);

    void InitShowList();
    void ChangShowByLanguage();
    void ShowBatchFun();
    void SetShowData();

  private:
    QWidget* buildEditPanel();
    QWidget* buildItemPanel();
    template <class W> W* captioned(W* control, int number);
    void connectRules();
    void updateEnabled();
    void leaveBox(std::size_t index);
    void Check2_Click(int box);
    void selectAll(bool ticked);
    void CommandFun_Click();
    void CommandApply_Click();
    BatchSettings settings() const;
    QString text(int number) const;

    BatchScope ctx_;
    QStackedWidget* panels_;
    QWidget* Frame1;
    QWidget* Frame2;
    std::array<QRadioButton*, 2> Option1, Option2, Option4, Option5, Option9, Option10;
    std::array<QRadioButton*, 3> Option3;
    std::array<QLineEdit*, 2> Text1;
    std::array<QLineEdit*, 7> Text2;
    std::array<QComboBox*, 7> Combo1{}; // 3 is not used
    std::array<QCheckBox*, 5> Check1{}; // 0 scan add, 3 talk around, 4 reverse
    std::array<QCheckBox*, kBatchCheckBoxes> Check2;
    std::array<QCheckBox*, 3> Check3;
    QCheckBox* Check4;
    std::map<int, std::vector<QWidget*>> itemControls_; // by check box: shown while ticked
    std::vector<std::pair<QWidget*, int>> captions_;    // control and its message number
    QPushButton* CommandFun;
    QPushButton* CommandApply;
    QPushButton* CommandClose;
    QPushButton* CommandSelAll;
    QPushButton* CommandSelNone;
};

} // namespace orvik
