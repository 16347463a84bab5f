#pragma once

#include "channels/channel_scope.h"
#include "platform/qt/editor_window.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace orvik {

// The channel grid: the sixteen positions of the current group as rows, the main channel
// settings as columns, each cell edited in place by a text box or a list laid over it.
// Every change goes through the channel operations; the window keeps no copy of a channel.
class frmCommChInfo : public QWidget, public EditorWindow {
  public:
    explicit frmCommChInfo(const ChannelScope& ctx, QWidget* parent = nullptr);
    ~frmCommChInfo() override;

    void ShowAllFredata();
    void SetGridData();
    void reShowGrid(int row);
    void EnterGridEdit();
    void GridNextLine();
    void GridNextCol(int column);
    void SetCHEdit(char kind); // 'C' copy, 'X' cut, 'V' paste, 'D' delete
    bool FlexConcludeRx();

    void CommitPendingEdit() override;
    void ChannelTableChanged() override;

    QTableWidget* grid() const { return MSFlexGrid1; }
    QSize sizeHint() const override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void InitShowGrid();
    void ChangShowByLanguage();
    void SetShowEditData();
    void SaveShowGridData(bool hide);
    void cellEntered();
    void doubleClicked();
    void openWithGuards();
    void editorEnter(QWidget* editor);
    void activationChanged(bool active);
    void openDetailEditor();
    void showDetail();
    void tellMainWindow(bool showChannelEdit);
    QWidget* editorOf(int column) const;
    void placeOverCell(QWidget* editor, int row, int column);
    int gridRow() const;
    int gridCol() const;
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);

    ChannelScope ctx_;

    DocumentHistory::Token followsDocument_; // redraws after an undo, a redo or a read
    QTableWidget* MSFlexGrid1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QComboBox* Combo1 = nullptr; // decode and encode, typed text allowed
    QComboBox* Combo2 = nullptr; // TX power
    QComboBox* Combo3 = nullptr; // channel spacing
    QComboBox* Combo4 = nullptr; // scan add
    QComboBox* Combo6 = nullptr; // group
    QLabel* Label1 = nullptr;
    QPushButton* CommandCHInfoEdit = nullptr;
    QPushButton* CommandClose = nullptr;
    QPushButton* CommandHelp = nullptr;

    QMetaObject::Connection areaConnection_;
    QString openedText_; // what the open editor showed when it was opened
    int PreviousRow = 0;
    int PreviousColumn = 0;
    bool SkipNextEnterCell = false;
    bool active_ = false;
    bool activatedOnce_ = false;
    bool committing_ = false;
    bool closing_ = false;
};

} // namespace orvik
