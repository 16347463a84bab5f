#pragma once

#include "editors/fleetsync_values.h"

#include <QObject>
#include <QString>
#include <functional>

class QKeyEvent;
class QLineEdit;
class QTableWidget;

namespace orvik {

// The one edit box of the fleet list, laid exactly over the cell the user enters. It
// takes digits and "A" as the list's rules allow; Tab and Enter move on cell by cell
// (Shift+Tab back) and from the last cell to the next control. A text the user changed is
// handed to `store` (grid row 1..8) when the cell is left; a text left as it was stores
// nothing, so visiting a cell never changes the document.
class FleetCellBox : public QObject {
  public:
    using Store = std::function<void(int row, FleetColumn column, const QString& text)>;

    FleetCellBox(QTableWidget* grid, std::string allText, Store store);

    // Stores what the box holds if the user changed it; the box stays where it is.
    void Commit();
    // From now on nothing is stored: the window around it is going away.
    void Detach() { store_ = nullptr; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void enterCell(int row, int column);
    void placeBox();
    bool boxKey(const QKeyEvent* key);
    FleetColumn column() const { return column_ == 0 ? FleetColumn::Fleet : FleetColumn::Id; }

    QTableWidget* grid_;
    QLineEdit* Text1;
    std::string allText_;
    Store store_;
    int row_ = -1, column_ = -1; // the cell under the box, 0-based
    QString shownText_;          // what the cell showed when it was entered
};

} // namespace orvik
