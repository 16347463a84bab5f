/*
 * Opens the channel information window over the test context's working document and drives its
 * grid as a user would: key clicks go to whichever widget holds the focus, text is typed into the
 * open editor, and double-clicks are emitted as signals. Tests fill plug() before open(), since
 * the window is built from ctx at that moment; grid rows are channel numbers starting at 1.
 */
#pragma once

#include "channels/channel_ops.h"
#include "channels/qt/channel_grid_view.h"
#include "channels/qt/frm_comm_ch_info.h"
#include "support/qt/grid_cells.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace orvik::test {

// The channel grid on its own over a fresh document, driven as a user would.
struct GridBench : ::testing::Test {
    TestApp app{false};
    AppContext& ctx = app.ctx;
    std::unique_ptr<frmCommChInfo> window;

    CodePlug& plug() { return ctx.doc.working; }
    void open() {
        window = std::make_unique<frmCommChInfo>(ctx);
        ShowActive(*window);
    }
    QTableView& grid() { return *window->grid(); }
    // The cell editor that is open; closed ones linger until the event loop deletes them.
    template <class T> T& openEditor(const char* name) {
        auto* editor = qobject_cast<T*>(static_cast<ChannelGridView&>(grid()).openEditor());
        if (!editor || editor->objectName() != QLatin1String(name))
            throw std::logic_error(std::string(name) + " is not the open cell editor");
        return *editor;
    }
    QLineEdit& text1() { return openEditor<QLineEdit>("Text1"); }
    QComboBox& list(const char* name) { return openEditor<QComboBox>(name); }
    std::string cell(int row, int column) { return GridCell(grid(), row, column); }
    void goTo(int row, int column) { GridGoTo(grid(), row, column); }
    std::pair<int, int> at() { return GridAt(grid()); }
    void doubleClick(int row, int column) {
        // The model is zero-based, so grid row 4 is model row 3.
        emit grid().doubleClicked(grid().model()->index(row - 1, column));
    }
    bool editing() { return static_cast<ChannelGridView&>(grid()).openEditor() != nullptr; }
    void key(int k) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(k)); }
    void type(const char* text) {
        QWidget* focus = QApplication::focusWidget();
        auto* list = qobject_cast<QComboBox*>(focus);
        // An editable combo box takes its text through its line edit; a failed assertion here
        // returns from type() only, not from the test.
        auto* box = list ? list->lineEdit() : qobject_cast<QLineEdit*>(focus);
        ASSERT_NE(box, nullptr);
        // Selecting all first makes the typed text replace what the editor held instead of adding
        // to it.
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // A channel as typed into column 1 of `row`.
    void addChannel(int row, const char* rx) { AppendChannel(ctx, row, rx); }
};

} // namespace orvik::test
