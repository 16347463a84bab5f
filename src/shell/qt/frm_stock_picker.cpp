/*
 * Shows a read-only table of stock rows with a tick box in each location cell, plus a spin box for
 * the first channel position. It returns the ticked rows' lines together with that position.
 * Without selection or editing, only the tick boxes change the table. Each change re-evaluates
 * picked() so OK is enabled only while at least one row is ticked. Ask returns nothing unless the
 * dialog was accepted.
 */
#include "shell/qt/frm_stock_picker.h"

#include "app/app_context.h"
#include "app/texts.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/table_text.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace orvik {
namespace {

// Only half is used: the grid's minimum height is kVisibleRows / 2, eight default row heights, and
// longer lists scroll.
constexpr int kVisibleRows = 16;

} // namespace

FrmStockPicker::FrmStockPicker(const AppContext& ctx, const std::vector<StockRow>& rows,
                               QWidget* parent)
    : QDialog(parent), rows_(rows) {
    const auto& t = ctx.texts.csv;
    setObjectName("FrmStockPicker");
    setWindowTitle(q(ctx.tr(t.PickTitle)));
    auto* hint = new QLabel(q(ctx.tr(t.PickHint)), this);
    // One grid row per stock row, in the same order, so grid row r maps to rows_[r] in picked().
    Grid1 = new QTableWidget(static_cast<int>(rows.size()), 3, this);
    Grid1->setObjectName("Grid1");
    QStringList headers;
    for (const TextTable& header : t.PickHeaders)
        headers << q(ctx.tr(header));
    Grid1->setHorizontalHeaderLabels(headers);
    Grid1->verticalHeader()->hide();
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionMode(QAbstractItemView::NoSelection);
    for (int r = 0; r < Grid1->rowCount(); ++r) {
        const StockRow& row = rows[static_cast<std::size_t>(r)];
        auto* location = new QTableWidgetItem(q(row.location));
        // Without the selectable or editable flags, the location cell can only be ticked or
        // unticked.
        location->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        location->setCheckState(Qt::Unchecked);
        Grid1->setItem(r, 0, location);
        Grid1->setItem(r, 1, new QTableWidgetItem(q(row.name)));
        Grid1->setItem(r, 2, new QTableWidgetItem(q(row.frequency)));
    }
    Grid1->resizeColumnsToContents();
    Grid1->horizontalHeader()->setStretchLastSection(true);
    Grid1->setMinimumHeight(Grid1->verticalHeader()->defaultSectionSize() * (kVisibleRows / 2));
    // The width covers all columns after they were sized to their contents, plus 40 pixels.
    Grid1->setMinimumWidth(Grid1->horizontalHeader()->length() + 40);

    auto* firstLabel = new QLabel(q(ctx.tr(t.FirstPosition)), this);
    Spin1 = new QSpinBox(this);
    Spin1->setObjectName("Spin1");
    // Positions start at 1 and go up to kMaxChannels; the value is returned as picked, unchanged.
    Spin1->setRange(1, kMaxChannels);

    auto* fields = new QVBoxLayout;
    fields->addWidget(hint);
    fields->addWidget(Grid1);
    fields->addLayout(LabelledRow(firstLabel, Spin1, 50));
    Command1 = LayOutOkCancelDialog(this, fields, ctx.lang, ctx.texts.msg, [this] { accept(); }).ok;
    // Nothing ticked is nothing to import.
    Command1->setEnabled(false);
    // Connected after the cells are filled, so setting their initial check states does not fire
    // it.
    connect(Grid1, &QTableWidget::itemChanged, this,
            [this] { Command1->setEnabled(!picked().lines.empty()); });
}

PickedPlanRows FrmStockPicker::picked() const {
    // Lines are collected from top to bottom in grid order, whatever order the rows were ticked
    // in; with nothing ticked the list is empty.
    PickedPlanRows out{{}, Spin1->value()};
    for (int r = 0; r < Grid1->rowCount(); ++r)
        if (Grid1->item(r, 0)->checkState() == Qt::Checked)
            out.lines.push_back(rows_[static_cast<std::size_t>(r)].line);
    return out;
}

std::optional<PickedPlanRows>
FrmStockPicker::Ask(const AppContext& ctx, const std::vector<StockRow>& rows, QWidget* parent) {
    FrmStockPicker window(ctx, rows, parent);
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    return window.picked();
}

} // namespace orvik
