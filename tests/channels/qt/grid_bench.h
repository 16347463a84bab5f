#pragma once

#include "channels/channel_ops.h"
#include "channels/qt/frm_comm_ch_info.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>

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
    QTableWidget& grid() { return *window->grid(); }
    QLineEdit& text1() { return Child<QLineEdit>(*window, "Text1"); }
    QComboBox& list(const char* name) { return Child<QComboBox>(*window, name); }
    std::string cell(int row, int column) { return Text(grid().item(row - 1, column)->text()); }
    void goTo(int row, int column) {
        grid().setCurrentCell(row - 1, column);
        grid().setFocus();
    }
    std::pair<int, int> at() { return {grid().currentRow() + 1, grid().currentColumn()}; }
    void key(int k) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(k)); }
    void type(const char* text) {
        QWidget* focus = QApplication::focusWidget();
        auto* list = qobject_cast<QComboBox*>(focus);
        auto* box = list ? list->lineEdit() : qobject_cast<QLineEdit*>(focus);
        ASSERT_NE(box, nullptr);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // A channel as typed into column 1 of `row`.
    void addChannel(int row, const char* rx) { AppendChannel(ctx, row, rx); }
};

} // namespace orvik::test
