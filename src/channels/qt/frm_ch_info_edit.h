#pragma once

#include "channels/channel_scope.h"
#include "channels/detail_lists.h"
#include "channels/detail_tx_prefill.h"
#include "platform/qt/editor_window.h"

#include <QWidget>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvik {

// Every setting of one channel, including those the grid has no column for. It keeps no
// copy of the channel: it shows the record of the channel windows' current row and hands
// each choice of the user to the channel operations, whose announcement redraws the grid
// and this window alike. Showing stores nothing.
class FrmCHInfoEdit : public QWidget, public EditorWindow {
  public:
    explicit FrmCHInfoEdit(const ChannelScope& ctx, QWidget* parent = nullptr);
    ~FrmCHInfoEdit() override;

    void CommitPendingEdit() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    void layOut();
    void followDocument();
    void showChannel();
    void showEmptyPosition();
    void showList(std::size_t i, DetailChoice choice);
    int position() const;
    void edit(const char* routine, int column, const std::string& value);
    void storeFrequency(QLineEdit* box);
    void storeTypedTone(std::size_t i);
    void storeListChoice(std::size_t i, int entry);
    void storeCheckBox(std::size_t i);
    void storeTypedText(QWidget* control);
    void controlFocused(QWidget* control);
    std::vector<QWidget*> controls() const;
    void enterPressed(QWidget* control);
    void CommandClose_Click();

    ChannelScope ctx_;

    DocumentHistory::Token followsDocument_; // redraws after every change of the document
    TxPrefill prefill_;
    int shownPosition_ = 0;

    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;         // the channel selector
    QLineEdit* Text1 = nullptr;          // RX frequency
    QLineEdit* Text2 = nullptr;          // TX frequency
    std::array<QLabel*, 14> Label2{};    // beside Text1, Text2, Combo2(0..11)
    std::array<QComboBox*, 12> Combo2{}; // the lists, by kDetailListColumns
    std::array<DetailChoice, 12> shown_;
    std::array<QCheckBox*, 3> Check1{}; // Scan Add, Reverse, Talk Around
    QPushButton* CommandClose = nullptr;
    QPushButton* CommandHelp = nullptr;
    QHBoxLayout* buttonRow_ = nullptr;
};

} // namespace orvik
