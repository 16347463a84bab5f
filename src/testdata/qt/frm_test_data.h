#pragma once

#include "codeplug/factory_test_data.h"
#include "testdata/test_data_box.h"
#include "testdata/test_data_scope.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvik {

// The factory adjustment values in hexadecimal. The dialog edits a private copy; only OK
// gives it to the document, which then counts it as this document's own.
class FrmTestData : public QDialog {
  public:
    explicit FrmTestData(const TestDataScope& ctx, QWidget* parent = nullptr);

    // Shows the dialog modally.
    static void ShowModal(const TestDataScope& ctx, QWidget* parent = nullptr);

  private:
    void Text1_Change(int index);
    void Command1_Click(int index);
    void CommandOK_Click();
    void showItems();
    void takeItems();

    TestDataScope ctx_;
    TestItems items_;
    std::array<QLabel*, kTestDataBoxCount> Label1{};
    std::array<QLineEdit*, kTestDataBoxCount> Text1{};
    std::array<QPushButton*, 2> Command1{};
    QPushButton* CommandOK;
    QPushButton* CommandCancel;
};

} // namespace orvik
