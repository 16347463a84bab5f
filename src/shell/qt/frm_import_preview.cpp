/*
 * Builds a read-only preview of a CSV import plan: a count line, a grid of the rows PreviewRows
 * derives from the plan, the plan's notes, and a list of refused rows whose count heading appears
 * only when something was refused. Ask runs the dialog modally and reports only whether OK was
 * pressed; the dialog itself changes nothing.
 */
#include "shell/qt/frm_import_preview.h"

#include "text/fill_in.h"

#include "app/app_context.h"
#include "app/texts.h"
#include "exchange/channel_csv_import.h"
#include "exchange/csv_preview.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/table_text.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace orvik {

FrmImportPreview::FrmImportPreview(AppContext& ctx, const CsvImportResult& plan, QWidget* parent)
    : QDialog(parent) {
    const auto& t = ctx.texts.csv;
    setObjectName("FrmImportPreview");
    setWindowTitle(q(ctx.tr(t.PreviewTitle)));
    auto* fields = new QVBoxLayout;

    const auto rows = PreviewRows(ctx, plan);
    fields->addWidget(
        new QLabel(q(FillIn(ctx.tr(t.PreviewChannels), {std::to_string(rows.size())})), this));
    Grid1 = new QTableWidget(static_cast<int>(rows.size()), kPreviewColumns, this);
    Grid1->setObjectName("Grid1");
    QStringList headers;
    for (const TextTable& header : t.PreviewHeaders)
        headers << q(ctx.tr(header));
    Grid1->setHorizontalHeaderLabels(headers);
    Grid1->verticalHeader()->hide();
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < kPreviewColumns; ++c)
            Grid1->setItem(static_cast<int>(r), static_cast<int>(c),
                           new QTableWidgetItem(q(rows[r][c])));
    Grid1->resizeColumnsToContents();
    // The grid is tall enough for at most 16 rows plus one spare, then the header: 40 channels
    // give 17 row heights, 3 channels give 4.
    const int visible = std::min<int>(Grid1->rowCount(), 16) + 1;
    Grid1->setMinimumHeight(Grid1->verticalHeader()->defaultSectionSize() * visible +
                            Grid1->horizontalHeader()->height());
    // The width is the sum of the column widths after fitting them to their contents, plus the
    // frame on both sides and a fixed 20-pixel margin.
    Grid1->setMinimumWidth(Grid1->horizontalHeader()->length() + 4 * Grid1->frameWidth() + 20);
    fields->addWidget(Grid1);

    for (const std::string& note : plan.notes)
        fields->addWidget(new QLabel(q(note), this));

    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    for (const std::string& line : plan.report)
        List1->addItem(q(line));
    if (!plan.report.empty()) {
        fields->addWidget(new QLabel(
            q(FillIn(ctx.tr(t.PreviewRefused), {std::to_string(plan.report.size())})), this));
        // The list has room for six report lines before it scrolls; row 0 exists here because the
        // report is not empty.
        List1->setMaximumHeight(List1->sizeHintForRow(0) * 6 + 4 * List1->frameWidth());
        fields->addWidget(List1);
    } else {
        // List1 is still created, so refused() returns an empty hidden list when nothing was
        // refused.
        List1->hide();
    }
    LayOutOkCancelDialog(this, fields, ctx.lang, ctx.texts.msg, [this] { accept(); });
}

bool FrmImportPreview::Ask(AppContext& ctx, const CsvImportResult& plan, QWidget* parent) {
    FrmImportPreview window(ctx, plan, parent);
    return window.exec() == QDialog::Accepted;
}

} // namespace orvik
