#pragma once

#include "editors/editor_scope.h"
#include "editors/fleetsync_values.h"
#include "platform/qt/editor_window.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace orvik {

class FleetCellBox;

// The radio's own FleetSync identity, its data parameters and the eight-row fleet list,
// edited in place in the working code plug. A child of the main window's document area.
class FrmFleetSync : public QWidget, public EditorWindow {
  public:
    explicit FrmFleetSync(const EditorScope& ctx, QWidget* parent = nullptr);
    ~FrmFleetSync() override;

    void CommitPendingEdit() override;

    // The fleet/ID cell (row 1..8) was edited to `text`; redraws the row from the record.
    void StoreCell(int row, FleetColumn column, const QString& text);
    // The text a grid cell shows right now.
    QString CellText(int row, FleetColumn column) const;

  private:
    void buildFleetSyncTab(QWidget* page);
    void buildFleetListTab(QWidget* page);
    void ShowAllData();
    void showOwn();
    void showRow(int row);
    void Combo1_Click(std::size_t index);
    void Check1_Click();
    void CommandClose_Click();

    EditorScope ctx_;

    DocumentHistory::Token followsDocument_; // redraws after an undo, a redo or a read
    QTabWidget* SSTab1;
    std::array<QLabel*, 5> Label1;    // object names Label1_0 .. Label1_4
    std::array<QComboBox*, 5> Combo1; // own fleet, own ID, baud rate, delay, message timer
    QCheckBox* Check1;
    QTableWidget* MSFlexGrid1;
    QLabel* cornerLabel_;
    FleetCellBox* cellBox_;
    QPushButton* CommandClose;
    QPushButton* CommandHelp;
};

} // namespace orvik
