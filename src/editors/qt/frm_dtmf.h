#pragma once

#include "editors/editor_scope.h"
#include "platform/qt/editor_window.h"
#include "text/text_table.h"

#include <QString>
#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class QGridLayout;

namespace orvik {

// The radio's DTMF signalling: encoder timing, the codes sent at the beginning and end of
// a transmission, its own decoder identity, the stun and kill codes and sixteen autodial
// memories, stored into the working code plug as they change.
class FrmDTMF : public QWidget, public EditorWindow {
  public:
    explicit FrmDTMF(const EditorScope& ctx, QWidget* parent = nullptr);
    ~FrmDTMF() override;

    void CommitPendingEdit() override;

    // Combo1 entries (encode and decode lists), by what they hold.
    enum List : std::size_t {
        kDtmfSpeed,
        kFirstDigitDelay,
        kDCodeAssignment,
        kStarHashTone,
        kFirstDigitTime,
        kGroupCode,
        kAutoResetTimer,
        kDecodingResponse,
        kListCount
    };
    // Text1 entries: Begin and End of TX, Stun, Kill.
    static constexpr std::size_t kDtmfBoxes = 4;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* BuildEncodeTab();
    QWidget* BuildDecodeTab();
    void AddListField(QGridLayout* grid, QWidget* page, std::size_t list, const TextTable& caption);
    QWidget* BuildAutodialTab();
    QWidget* BuildHiddenControls();
    void ShowDtmfData();
    void Combo1_Click(std::size_t list, int index);
    void Text1_Change(std::size_t box);
    void Text2_LostFocus();
    void MSFlexGrid1_EnterCell(int row, int column);
    void OpenGridEdit(int row);
    void CommitGridEdit();
    void MoveGridRow(int step);
    void CommandClose_Click();

    EditorScope ctx_;

    DocumentHistory::Token followsDocument_; // redraws after an undo, a redo or a read
    QTabWidget* SSTab1;
    std::array<QLabel*, kListCount> Label1;    // object names Label1_0 ..
    std::array<QComboBox*, kListCount> Combo1; // object names Combo1_0 ..
    QCheckBox* Check1;                         // DTMF side tone
    std::array<QLabel*, kDtmfBoxes> Label2;
    std::array<QLineEdit*, kDtmfBoxes> Text1; // object names Text1_0 .. Text1_3
    QLabel* Label3;
    QLineEdit* Text2; // Self ID
    // Settings of the record this window keeps but does not show.
    std::array<QComboBox*, 3> Combo3; // call alert, stun type, DTMF PTT ID
    QCheckBox* Check2;                // clear to transpond
    QLineEdit* Text3;                 // second stun code, never written
    QTableWidget* MSFlexGrid1;
    QLineEdit* Text4; // the edit box over a memory cell
    QPushButton* CommandClose;
    QPushButton* CommandHelp;

    int editRow_ = -1;  // grid row whose memory Text4 edits, -1 when none
    QString editStart_; // that cell's text when the edit began
    bool leavingSelfId_ = false;
    bool selfIdEnteredByUser_ = false;
};

} // namespace orvik
