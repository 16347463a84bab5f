/*
 * The print list dialog offers a check box per report section and buttons to tick or clear them
 * all, set up the page, preview and print. It owns one high-resolution printer shared by page
 * setup, preview and printing, so settings made in one carry into the others. OK and Preview first
 * require a ticked box, then hand the ticked selection to PrintReportOn. The printer dialog is a
 * stored callable that opens Qt's dialog with the proposed PDF name filled in.
 */
#include "print/qt/frm_print_list.h"

#include "platform/qt/dialog_captions.h"
#include "platform/qt/dialog_layout.h"
#include "print/print_scope.h"
#include "print/print_texts.h"
#include "print/qt/print_run.h"
#include "print/qt/report_painter.h"
#include "text/message_texts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

namespace orvik {
namespace {

// Top to bottom, as the sections print.
constexpr std::size_t kBoxOrder[] = {kPrintChannels, kPrintFunctions, kPrintKeys,     kPrintScan,
                                     kPrintDtmf,     kPrintMessage,   kPrintRadioInfo};

// Qt's own print dialog proposes print.pdf in the current folder; the report belongs beside
// its document. The dialog keeps its file name in a box of that name.
bool systemPrintDialog(QPrinter& printer, const QString& pdfFile, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    // The box is looked up by object name; when none is found or no file was proposed, the dialog
    // keeps its own default.
    if (auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        box && !pdfFile.isEmpty())
        box->setText(pdfFile);
    return dialog.exec() == QDialog::Accepted;
}

QPushButton* button(QWidget* parent, const char* name, const std::string& caption) {
    auto* b = new QPushButton(QString::fromStdString(caption), parent);
    b->setObjectName(QLatin1String(name));
    // With auto-default off, a focused button does not become the one Enter presses.
    b->setAutoDefault(false);
    return b;
}

} // namespace

FrmPrintList::FrmPrintList(const PrintScope& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      printerDialog_([this](QPrinter& printer, QWidget* owner) {
          return systemPrintDialog(printer, pdfFile_, owner);
      }) {
    setObjectName(QStringLiteral("FrmPrintList"));
    // The printer's paper with the report's margins, as orvik-cli lays the report out.
    printer_->setPageLayout(ReportPageLayout(printer_->pageLayout().pageSize()));
    const PrintTexts& t = ctx.print;
    setWindowTitle(QString::fromStdString(ctx.tr(t.Caption)));

    auto* boxes = new QVBoxLayout;
    // Check1 is indexed by section number but filled in print order, so the screen order can
    // differ from the index order.
    for (const std::size_t i : kBoxOrder) {
        Check1[i] = new QCheckBox(QString::fromStdString(ctx.tr(t.Sections[i])), this);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        boxes->addWidget(Check1[i]);
    }
    boxes->addStretch();

    CommandSelAll = button(this, "CommandSelAll", ctx.tr(t.SelectAll));
    CommandClrAll = button(this, "CommandClrAll", ctx.tr(t.ClearAll));
    CommandSet = button(this, "CommandSet", ctx.tr(t.Set));
    auto* side = new QVBoxLayout;
    for (QPushButton* b : {CommandSelAll, CommandClrAll, CommandSet})
        side->addWidget(b);
    side->addStretch();

    auto* top = new QHBoxLayout;
    top->addLayout(boxes, 1);
    top->addSpacing(top->spacing() * 2);
    top->addLayout(side);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(layout->spacing());
    const auto okCancel = AddOkCancelButtons(this, layout);
    Command1 = okCancel.ok;
    Command2 = okCancel.cancel;
    SetOkCancelCaptions(this, ctx.lang, ctx.msg);
    // Preview sits beside OK, so that the report can be seen before paper is spent.
    CommandPreview = button(this, "CommandPreview", ctx.tr(t.Preview));
    // The OK/Cancel row is the layout's last item, and Preview goes in right after OK.
    if (auto* row = qobject_cast<QBoxLayout*>(layout->itemAt(layout->count() - 1)->layout()))
        row->insertWidget(row->indexOf(Command1) + 1, CommandPreview);
    EvenButtonWidths(Command1, Command2);
    CommandPreview->setMinimumWidth(Command1->minimumWidth());
    ReserveCaptionWidth(this, layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(CommandSelAll, &QPushButton::clicked, this, [this] { setAll(true); });
    connect(CommandClrAll, &QPushButton::clicked, this, [this] { setAll(false); });
    connect(CommandSet, &QPushButton::clicked, this, [this] { CommandSet_Click(); });
    connect(CommandPreview, &QPushButton::clicked, this, [this] { CommandPreview_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Check1[kPrintChannels]->setFocus();
}

FrmPrintList::~FrmPrintList() = default;

void FrmPrintList::proposePdfFile(const QString& path) {
    pdfFile_ = path;
    // The print job's document name is the file name without its last extension: "plug.dat" gives
    // "plug".
    printer_->setDocName(QFileInfo(path).completeBaseName());
}

PrintSelection FrmPrintList::ticked() const {
    PrintSelection s{};
    for (std::size_t i = 0; i < Check1.size(); ++i)
        s[i] = Check1[i]->isChecked();
    return s;
}

void FrmPrintList::setAll(bool tick) {
    for (QCheckBox* box : Check1)
        box->setChecked(tick);
}

bool FrmPrintList::anyTicked() {
    const auto s = ticked();
    if (std::find(s.begin(), s.end(), true) != s.end())
        return true;
    // With nothing ticked the user is warned, and the caller stops before any other dialog opens.
    ctx_.say(ctx_.print.NothingSelected, Icon::Warning);
    return false;
}

void FrmPrintList::Command1_Click() {
    // A cancelled printer dialog leaves the list open with nothing printed.
    if (!anyTicked() || !printerDialog_(*printer_, this))
        return;
    if (!PrintReportOn(ctx_, ticked(), *printer_)) {
        ctx_.say(ctx_.print.PrintFailed, Icon::Warning);
        return;
    }
    // The dialog closes only after a successful print; a failure warns and keeps it open for
    // another try.
    accept();
}

void FrmPrintList::CommandPreview_Click() {
    if (!anyTicked())
        return;
    // Captured by value for the repaint handler, which the preview calls each time it redraws.
    const PrintSelection selection = ticked();
    QPrintPreviewDialog preview(printer_.get(), this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this, selection](QPrinter* printer) { PrintReportOn(ctx_, selection, *printer); });
    preview.exec();
}

void FrmPrintList::CommandSet_Click() {
    // Page setup edits the shared printer, so its paper and margins carry into preview and print.
    QPageSetupDialog setup(printer_.get(), this);
    setup.exec();
}

} // namespace orvik
