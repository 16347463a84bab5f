#pragma once

#include "editors/editor_scope.h"
#include "platform/qt/editor_window.h"

#include <QWidget>
#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace orvik {

// How the radio scans: priority watch, look-back times, revert channel, scan delays and
// the priority channel of each group, stored into the working code plug at each choice.
class FrmScanInfo : public QWidget, public EditorWindow {
  public:
    explicit FrmScanInfo(const EditorScope& ctx, QWidget* parent = nullptr);
    ~FrmScanInfo() override;

    // Combo1 entries, by what they hold.
    enum List : std::size_t { kPriority, kLookBackA, kLookBackB, kRevert, kDropout, kDwell };

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void followDocument();
    // The channel table changed: the priority-channel lists follow it.
    void ReshowByCh();
    void ShowScanData();
    void ShowRevertList(int priority, int index);
    void ApplyEnabling(int priority);
    void Combo1_Click(std::size_t list, int index);
    void Combo2_Click(std::size_t group, int index);
    void CommandClose_Click();

    EditorScope ctx_;

    DocumentHistory::Token followsDocument_; // redraws after every change of the document
    std::vector<int> shownTable_;            // the channel numbers the lists were made from
    std::array<QLabel*, 6> Label1;           // object names Label1_0 .. Label1_5
    std::array<QComboBox*, 6> Combo1;        // object names Combo1_0 .. Combo1_5
    std::array<QLabel*, 8> Label2;           // "Priority Channel g", object names Label2_0 ..
    std::array<QComboBox*, 8> Combo2; // priority channel of group g, object names Combo2_0 ..
    QPushButton* CommandClose;
    QPushButton* CommandHelp;
};

} // namespace orvik
