/*
 * Works out where the main window and the document area's windows go. PlanFirstPlace and
 * DetailEditorPlace are pure geometry. MainWindowSizeFor and RoomForChannelWindows measure live
 * widgets, so a caller can size the main window to hold the channel windows. PlaceOnFirstShow
 * delays such placing until layouts have run. Sub-windows are found by the object name of the
 * widget they hold, so the channel grid and the detail editor must carry the names looked up here.
 */
#include "shell/qt/window_placement.h"

#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace orvik {
namespace {

// Returns the first sub-window whose inner widget has the given object name. Returns null when
// there is none, and skips sub-windows that hold no widget.
QMdiSubWindow* frameOf(const QMdiArea* area, const char* window) {
    for (QMdiSubWindow* sub : area->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == QLatin1String(window))
            return sub;
    return nullptr;
}

} // namespace

FirstPlace PlanFirstPlace(QSize inner, QMargins frame, QRect available) {
    // Example: available 0,0 1920x1040 with frame margins 8,31,8,8 leaves room at 8,31 of size
    // 1904x1001. An inner size of 1200x800 fits and is centred there. A size of 2000x800 does not
    // fit, so the whole room comes back with maximised set.
    const QRect room = available.marginsRemoved(frame);
    if (inner.width() > room.width() || inner.height() > room.height())
        return {room, true};
    QRect placed(QPoint(), inner);
    placed.moveCenter(room.center());
    return {placed, false};
}

QSize MainWindowSizeFor(const QMainWindow* window, const QMdiArea* area, QSize content) {
    // The area's scroll bars are not counted: with room for the content they go away.
    const QSize chrome = window->size() - area->contentsRect().size();
    return chrome + content;
}

namespace {

class FirstShow : public QObject {
  public:
    FirstShow(QWidget* window, std::function<void()> place)
        : QObject(window), place_(std::move(place)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter removes itself before running place, so only the first Show counts. It is
        // deleted later because it is still inside its own eventFilter call.
        if (event->type() == QEvent::Show && watched == parent()) {
            watched->removeEventFilter(this);
            place_();
            deleteLater();
        }
        // The event is never consumed, so the window still handles its Show as usual.
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> place_;
};

} // namespace

void PlaceOnFirstShow(QWidget* window, std::function<void()> place) {
    window->installEventFilter(new FirstShow(window, std::move(place)));
}

QSize RoomForChannelWindows(const QMdiArea* area, const QWidget* detailEditor) {
    const QMdiSubWindow* grid = frameOf(area, "frmCommChInfo");
    if (!grid)
        return {};
    const QSize gridFrame = grid->sizeHint();
    if (!detailEditor)
        return gridFrame;
    // The detail frame is taken to need the same decoration the grid's frame adds, which is the
    // frame hint minus the widget hint. Example: a 600x400 grid frame around a 584x369 widget adds
    // 16x31. A 300x250 editor then needs 316x281, and the room is 916x400.
    const QSize detailFrame = detailEditor->sizeHint() + gridFrame - grid->widget()->sizeHint();
    return {gridFrame.width() + detailFrame.width(),
            std::max(gridFrame.height(), detailFrame.height())};
}

QPoint DetailEditorPlace(QRect grid, QSize detail, QSize area) {
    // QRect::right() is left+width-1, hence the +1. Example: grid 0,0 600x400 in an 800x600 area,
    // editor 316x281. 916 > 800 rules out the right side and 681 > 600 rules out below, so the
    // editor goes to 484,0.
    if (grid.right() + 1 + detail.width() <= area.width())
        return {grid.right() + 1, grid.top()};
    if (grid.bottom() + 1 + detail.height() <= area.height())
        return {grid.left(), grid.bottom() + 1};
    // Clamped to 0 so an editor wider than the area still starts at the left edge.
    return {std::max(area.width() - detail.width(), 0), grid.top()};
}

void PlaceDetailEditor(QMdiArea* area) {
    QMdiSubWindow* grid = frameOf(area, "frmCommChInfo");
    QMdiSubWindow* detail = frameOf(area, "FrmCHInfoEdit");
    if (!grid || !detail)
        return;
    // The grid moves first so its new geometry is what the editor is placed against. The viewport
    // is the visible part of the area.
    grid->move(0, 0);
    detail->move(DetailEditorPlace(grid->geometry(), detail->size(), area->viewport()->size()));
}

} // namespace orvik
