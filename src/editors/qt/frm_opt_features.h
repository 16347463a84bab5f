#pragma once

#include "editors/editor_scope.h"
#include "editors/opt_features_values.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvik {

// The radio's general operating settings, edited in place in the working code plug. The
// settings no radio of this family shows have controls too, kept hidden.
class FrmOptFeatures : public QWidget {
  public:
    explicit FrmOptFeatures(const EditorScope& ctx, QWidget* parent = nullptr);

    // Stores the value of the control that `id` names; an unknown id stores nothing.
    void SaveOptFeat(int id);
    // Enables the VOX controls when `show` is 1 and disables them otherwise.
    void EnableVOX(int show);

  private:
    void buildLists(QWidget* hidden, QFormLayout* hiddenForm);
    void ShowData();
    void applyAlertLock();

    EditorScope ctx_;

    DocumentHistory::Token followsDocument_; // redraws after an undo, a redo or a read
    // Indexed by OptList, OptCheck and OptText; object names Combo1_<n>, Label1_<n>,
    // Check1_<n>, Text1_<n>, Label2_<n>.
    std::array<QLabel*, kOptListCount> Label1{};
    std::array<QComboBox*, kOptListCount> Combo1{};
    std::array<QCheckBox*, kOptCheckCount> Check1{};
    std::array<QLabel*, kOptTextCount> Label2{};
    std::array<QLineEdit*, kOptTextCount> Text1{};
    QGroupBox* Frame1 = nullptr;
    QPushButton* CommandClose = nullptr;
    QPushButton* CommandHelp = nullptr;
};

} // namespace orvik
