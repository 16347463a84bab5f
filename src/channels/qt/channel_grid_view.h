#pragma once

#include <QTableView>
#include <functional>
#include <vector>

namespace orvik {

// The channel grid's table as a spreadsheet user expects it: the keys go to the window's
// own handling first, and no key ever searches the cells for typed text.
class ChannelGridView : public QTableView {
  public:
    explicit ChannelGridView(QWidget* parent = nullptr);

    // The window's keys (Enter, F2, Tab, typed characters); true when it took the key.
    std::function<bool(QKeyEvent*)> keys;

    // The cell editor that is open, or nullptr.
    QWidget* openEditor() const;
    // Stores what the open editor holds and closes it.
    void commitOpenEditor();
    // Closes the open editor without storing.
    void dropOpenEditor();
    // The rows (1..16) the selection covers, in order; the current row when none is.
    std::vector<int> selectedRows() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString&) override {}
};

} // namespace orvik
