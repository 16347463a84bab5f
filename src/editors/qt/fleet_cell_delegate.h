#pragma once

#include "editors/fleetsync_values.h"

#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

class QLineEdit;

namespace orvik {

// The edit box laid over a cell of the fleet list: it takes digits and "A" as the list's
// rules allow, Enter moves on to the next cell as Tab does, and a text the user changed is
// handed to `store` (grid row 1..8) when the cell is left. A text left as it was stores
// nothing, so visiting a cell never changes the document.
class FleetCellDelegate : public QStyledItemDelegate {
  public:
    using Store = std::function<void(int row, FleetColumn column, const QString& text)>;

    FleetCellDelegate(std::string allText, Store store, QObject* parent);

    // Stores what the open edit box holds, if anything, and keeps the box open.
    void CommitOpenEdit();
    // From now on nothing is stored: the window around it is going away.
    void Detach() { store_ = nullptr; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::string allText_;
    Store store_;
    mutable QPointer<QLineEdit> openEditor_;
};

} // namespace orvik
