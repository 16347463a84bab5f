/*
 * Offers a single-choice list where row 0 stands for a file of the user's own and each later row
 * is one stock list, showing its name, row count and frequency range, with its description as the
 * tooltip. OK or a double-click accepts. Ask maps the chosen row back to that list's file.
 */
#include "shell/qt/frm_import_source.h"

#include "text/fill_in.h"

#include "app/app_context.h"
#include "app/texts.h"
#include "exchange/csv_frequency.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/table_text.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace orvik {

FrmImportSource::FrmImportSource(const AppContext& ctx, const std::vector<StockList>& lists,
                                 QWidget* parent)
    : QDialog(parent) {
    const auto& t = ctx.texts.csv;
    setObjectName("FrmImportSource");
    setWindowTitle(q(ctx.tr(t.ImportTitle)));
    auto* label = new QLabel(q(ctx.tr(t.ImportFrom)), this);
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->addItem(q(ctx.tr(t.FromFile)));
    for (const StockList& stock : lists) {
        auto* item = new QListWidgetItem(
            q(stock.name + "    " +
              FillIn(ctx.tr(t.PlanSummary),
                     {std::to_string(stock.rows), MhzText(stock.lowHz), MhzText(stock.highHz)})),
            List1);
        item->setToolTip(q(stock.description));
    }
    // Row 0 is preselected, so OK with no other choice asks for a file of one's own.
    List1->setCurrentRow(0);
    List1->setMinimumWidth(List1->sizeHintForColumn(0) + 40);
    auto* fields = new QVBoxLayout;
    fields->addWidget(label);
    fields->addWidget(List1);
    LayOutOkCancelDialog(this, fields, ctx.lang, ctx.texts.msg, [this] { accept(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

std::optional<std::filesystem::path>
FrmImportSource::Ask(const AppContext& ctx, const std::vector<StockList>& lists, QWidget* parent) {
    FrmImportSource window(ctx, lists, parent);
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    const int row = window.list()->currentRow();
    // Row r from 1 up is lists[r-1], because row 0 is the file entry: row 2 gives lists[1].file.
    // Row 0, or no current row (-1), gives the empty path.
    return row >= 1 ? lists[static_cast<std::size_t>(row - 1)].file : std::filesystem::path{};
}

} // namespace orvik
