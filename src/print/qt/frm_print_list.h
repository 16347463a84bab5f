#pragma once

#include "print/print_scope.h"
#include "print/report_sections.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QPrinter;
class QPushButton;

namespace orvik {

// Where the user ticks the sections of the document to print, and prints them as one
// report. The printer settings made here last as long as the dialog.
class FrmPrintList : public QDialog {
  public:
    // Shows the system print dialog for `printer`; false when the user cancels it.
    using PrinterDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;

    explicit FrmPrintList(const PrintScope& ctx, QWidget* parent = nullptr);
    ~FrmPrintList() override;

    void setPrinterDialog(PrinterDialog dialog) { printerDialog_ = std::move(dialog); }
    // What the system print dialog offers when the user prints to a file.
    void proposePdfFile(const QString& path);
    PrintSelection ticked() const;

  private:
    void Command1_Click();
    void CommandPreview_Click();
    void CommandSet_Click();
    void setAll(bool ticked);
    bool anyTicked();

    PrintScope ctx_;
    std::unique_ptr<QPrinter> printer_;
    PrinterDialog printerDialog_;
    QString pdfFile_;
    std::array<QCheckBox*, 7> Check1{};
    QPushButton* CommandSelAll;
    QPushButton* CommandClrAll;
    QPushButton* CommandSet;
    QPushButton* CommandPreview;
    QPushButton* Command1;
    QPushButton* Command2;
};

} // namespace orvik
