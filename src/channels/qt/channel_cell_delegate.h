#pragma once

#include "channels/channel_scope.h"
#include "channels/detail_tx_prefill.h"

#include <QStyledItemDelegate>
#include <functional>

namespace orvik {

// The grid's in-place editors: a frequency text box, the tone list that also takes typed
// text, and the fixed lists (power, scan add, spacing). An editor left as it was opened
// stores nothing: the shown text of an odd stored value (a tone code read from a radio, a
// value no list entry has) would otherwise replace the value itself.
class ChannelCellDelegate : public QStyledItemDelegate {
  public:
    ChannelCellDelegate(const ChannelScope& ctx, TxPrefill& prefill, QObject* parent);

    // Enter, Tab or Shift+Tab ended an edit, after it was stored and the editor closed:
    // the grid moves on. `text` is what the editor held.
    std::function<void(int key, const QModelIndex& index, const QString& text)> left;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // What the editor holds, as the cell would store it.
    static QString EditorText(QWidget* editor);
    // Puts a typed character into a freshly opened editor; a list selects its first entry
    // that starts with it.
    static void TypeInto(QWidget* editor, const QString& typed);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* makeEditor(QWidget* parent, int column) const;

    ChannelScope ctx_;
    TxPrefill& prefill_;
};

} // namespace orvik
