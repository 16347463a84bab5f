/*
 * A QTableView for the channel grid that offers keys to the window's own handler first and turns
 * keyboard search off. It also has helpers that store or drop the open cell editor and that report
 * the selected rows as 1-based numbers.
 */
#include "channels/qt/channel_grid_view.h"

#include <QKeyEvent>
#include <algorithm>
#include <set>

namespace orvik {

ChannelGridView::ChannelGridView(QWidget* parent) : QTableView(parent) {}

QWidget* ChannelGridView::openEditor() const {
    // An editor is found only while the view is in EditingState, and only on the current cell.
    return state() == EditingState ? indexWidget(currentIndex()) : nullptr;
}

void ChannelGridView::commitOpenEditor() {
    if (QWidget* editor = openEditor()) {
        commitData(editor);
        // NoHint stores and closes without moving to another cell.
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void ChannelGridView::dropOpenEditor() {
    if (QWidget* editor = openEditor())
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

std::vector<int> ChannelGridView::selectedRows() const {
    // A set keeps the rows sorted and unique, since selectedIndexes gives one index per cell. For
    // example, cells (row 2, column 1), (row 2, column 3) and (row 0, column 1) give {1, 3}.
    std::set<int> rows;
    if (selectionModel())
        for (const QModelIndex& index : selectionModel()->selectedIndexes())
            rows.insert(index.row() + 1);
    if (rows.empty() && currentIndex().isValid())
        rows.insert(currentIndex().row() + 1);
    return {rows.begin(), rows.end()};
}

void ChannelGridView::keyPressEvent(QKeyEvent* event) {
    // With no handler, or a handler that returns false, the table's usual key handling runs.
    if (keys && keys(event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace orvik
