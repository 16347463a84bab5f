#pragma once

#include "channels/channel_scope.h"
#include "channels/detail_tx_prefill.h"
#include "platform/qt/editor_window.h"

#include <QWidget>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace orvik {

class ChannelCellDelegate;
class ChannelGridView;
class ChannelTableModel;

// The channel grid: the sixteen positions of the current group as rows, the main channel
// settings as columns, each cell edited in place. A table model over the document shows
// the cells and stores through the channel operations; the window keeps no copy of a
// channel and redraws whenever the document announces a change.
class frmCommChInfo : public QWidget, public EditorWindow {
  public:
    explicit frmCommChInfo(const ChannelScope& ctx, QWidget* parent = nullptr);
    ~frmCommChInfo() override;

    void ShowAllFredata();
    void SetCHEdit(char kind); // 'C' copy, 'X' cut, 'V' paste, 'D' delete
    // An empty position at the current row, the rows below one further down.
    bool InsertChannelHere();
    // The selected rows one position up (-1) or down (+1), the selection going along.
    bool MoveSelectedRows(int step);
    // The rows Cut, Copy and Delete act on.
    std::vector<int> SelectedRows() const;

    void CommitPendingEdit() override;

    QTableView* grid() const;
    QSize sizeHint() const override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void EnterGridEdit();
    void GridNextLine();
    void GridNextCol(int column);
    bool FlexConcludeRx();
    void InitShowGrid();
    void ChangShowByLanguage();
    void followDocument();
    void cellEntered(int row, int column);
    void openWithGuards();
    bool gridKey(QKeyEvent* event);
    void startTyping(const QString& typed);
    void editorLeft(int key, int row, int column, const QString& text);
    void moveAcross(int step);
    void openDetailEditor();
    void showCaption();
    void goTo(int row, int column);
    int gridRow() const;
    int gridCol() const;
    QString cell(int row, int column) const;

    ChannelScope ctx_;

    DocumentHistory::Token followsDocument_; // redraws after every change of the document
    TxPrefill prefill_;
    ChannelTableModel* model_ = nullptr;
    ChannelCellDelegate* delegate_ = nullptr;
    ChannelGridView* MSFlexGrid1 = nullptr;
    QComboBox* Combo6 = nullptr; // group
    QLabel* Label1 = nullptr;
    QPushButton* CommandCHInfoEdit = nullptr;
    QPushButton* CommandClose = nullptr;
    QPushButton* CommandHelp = nullptr;
    bool following_ = false; // moving to the row another window chose: no announcement
};

} // namespace orvik
