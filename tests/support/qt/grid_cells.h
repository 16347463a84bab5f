#pragma once

#include "support/qt/widgets.h"

#include <QTableView>
#include <string>
#include <utility>

namespace orvik::test {

// The channel grid read and moved as a user sees it: rows 1..16, columns as the grid's.
inline std::string GridCell(const QTableView& grid, int row, int column) {
    return Text(grid.model()->index(row - 1, column).data().toString());
}

inline std::string GridHeading(const QTableView& grid, int column) {
    return Text(grid.model()->headerData(column, Qt::Horizontal).toString());
}

inline void GridGoTo(QTableView& grid, int row, int column) {
    grid.setCurrentIndex(grid.model()->index(row - 1, column));
    grid.setFocus();
}

inline std::pair<int, int> GridAt(const QTableView& grid) {
    return {grid.currentIndex().row() + 1, grid.currentIndex().column()};
}

} // namespace orvik::test
