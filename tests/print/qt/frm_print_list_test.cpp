/*
 * Drives the print list dialog through its named buttons. The fixture shows the dialog on a
 * started test app and can replace the system print dialog with a lambda. That lambda either
 * cancels or prints to a PDF file, and counts how often it was asked. The tests cover the warning
 * when nothing is ticked, select-all and clear-all, a cancelled print, and a full print. The full
 * print writes the PDF, accepts the dialog and leaves the working plug unchanged.
 */
#include "print/qt/frm_print_list.h"

#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QCheckBox>
#include <QPrinter>
#include <QPushButton>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::Child;

struct PrintList : ::testing::Test {
    test::TestApp app;
    std::unique_ptr<FrmPrintList> dialog;
    int printerDialogs = 0;

    void SetUp() override {
        app.start();
        dialog = std::make_unique<FrmPrintList>(app.ctx);
        dialog->show();
    }
    // Buttons are looked up by object name: Command1 starts printing, CommandSelAll and
    // CommandClrAll tick and clear.
    void click(const char* name) { Child<QPushButton>(*dialog, name).click(); }
    // The system print dialog, answered by the test: cancelled, or printing to `pdf`.
    void printerDialogAnswers(std::optional<std::filesystem::path> pdf) {
        // pdf is captured by value because the lambda is kept by the dialog after this call
        // returns.
        dialog->setPrinterDialog([this, pdf](QPrinter& printer, QWidget*) {
            ++printerDialogs;
            // Returning false stands for the user cancelling, before the printer is touched.
            if (!pdf)
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf->string()));
            return true;
        });
    }
};

TEST_F(PrintList, NothingTickedWarnsAndStays) {
    printerDialogAnswers(std::nullopt);
    click("Command1");
    EXPECT_EQ(app.prompter.shown, std::vector<std::string>{"Please select printing items."});
    // The warning comes first and the print dialog is never opened.
    EXPECT_EQ(printerDialogs, 0);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(PrintList, SelectAllAndClearAllTickEveryBox) {
    click("CommandSelAll");
    for (bool ticked : dialog->ticked())
        EXPECT_TRUE(ticked);
    click("CommandClrAll");
    for (bool ticked : dialog->ticked())
        EXPECT_FALSE(ticked);
}

TEST_F(PrintList, ACancelledPrintDialogPrintsNothingAndStays) {
    printerDialogAnswers(std::nullopt);
    // One box is ticked so that only the print dialog's cancel stops the run.
    Child<QCheckBox>(*dialog, "Check1_5").setChecked(true);
    click("Command1");
    EXPECT_EQ(printerDialogs, 1);
    EXPECT_TRUE(app.prompter.shown.empty());
    EXPECT_TRUE(dialog->isVisible());
    // Cancelling leaves the dialog open and its result at Rejected, the QDialog default.
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(PrintList, OkPrintsTheTickedSectionsLeavesTheDocumentAndCloses) {
    const auto pdf = app.root.path() / "printed.pdf";
    printerDialogAnswers(pdf);
    const CodePlug before = app.ctx.doc.working;
    click("CommandSelAll");
    click("Command1");
    EXPECT_TRUE(app.prompter.shown.empty());
    // A file over 1000 bytes is taken to mean pages were drawn into it.
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(app.ctx.doc.working == before);
}

} // namespace
} // namespace orvik
