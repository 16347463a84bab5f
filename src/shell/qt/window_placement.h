#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class QMainWindow;
class QMdiArea;
class QWidget;

namespace orvik {

// How the main window opens when it has no remembered place that fits the screen: at
// `inner` centred on `available` when that fits with its frame, else filling the screen and
// maximised.
struct FirstPlace {
    QRect inner;
    bool maximised = false;
};
FirstPlace PlanFirstPlace(QSize inner, QMargins frame, QRect available);

// The main window's inner size at which its document area shows `content` whole: what the
// menus, toolbar, tree panel and status bar take, as laid out, plus `content`.
QSize MainWindowSizeFor(const QMainWindow* window, const QMdiArea* area, QSize content);

// Runs `place` once, when `window` is about to be shown for the first time: its parts are
// laid out by then, and the window is not yet on the screen.
void PlaceOnFirstShow(QWidget* window, std::function<void()> place);

// The document area's room for the channel grid with the detail editor beside it, each in
// its frame; the grid alone without `detailEditor`.
QSize RoomForChannelWindows(const QMdiArea* area, const QWidget* detailEditor);

// Where the channel detail editor's frame goes beside the grid's frame `grid` in a document
// area of `area`: right of the grid when there is room, below it when there is room there,
// otherwise against the area's right edge, over as few of the grid's last columns as it
// can, so that the rows it edits stay in sight.
QPoint DetailEditorPlace(QRect grid, QSize detail, QSize area);

// The grid at the top left and the detail editor beside it, when both are open.
void PlaceDetailEditor(QMdiArea* area);

} // namespace orvik
