/*
 * A modal dialog for editing the factory test items as hexadecimal text boxes. The constructor
 * copies the document's items into items_ and lays out labelled boxes in columns of kRows, with
 * Load, Save, OK and Cancel buttons. showItems and takeItems move values between items_ and the
 * boxes. Typing is cut to capital hex digits by one shared validator, and each change is then
 * settled by SettledTestDataText. Load and Save work on items_ through the test-data file
 * functions. Only OK writes items_ into the document's factory data; Cancel leaves it as it was.
 */
#include "testdata/qt/frm_test_data.h"

#include "platform/qt/dialog_captions.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/table_text.h"
#include "platform/qt/text_box_filter.h"
#include "platform/trap_errors.h"
#include "testdata/test_data_files.h"
#include "testdata/test_data_scope.h"
#include "testdata/test_data_texts.h"
#include "text/message_texts.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QValidator>
#include <algorithm>

namespace orvik {
namespace {

constexpr int kRows = 7;
constexpr int kBoxChars = 6; // "FFFF" and the frame

// Keeps only hexadecimal digits, in capitals, wherever they come from.
class HexDigitsOnly : public QValidator {
  public:
    using QValidator::QValidator;
    // Drops every character that is not a hex digit and uppercases a to f. It counts the kept
    // characters before the caret so the caret stays after the same digit. Example: "1g2a" with
    // the caret at 3 becomes "12A" with the caret at 2. The result is always Acceptable because
    // nothing else is left in the text.
    State validate(QString& input, int& pos) const override {
        QString kept;
        int keptBeforeCaret = 0;
        for (int i = 0; i < input.size(); ++i) {
            const QChar c = input[i];
            const auto digit = c.unicode() <= 127 ? TestDataBoxChar(c.toLatin1()) : std::nullopt;
            if (!digit)
                continue;
            kept += QLatin1Char(*digit);
            if (i < pos)
                ++keptBeforeCaret;
        }
        input = kept;
        pos = keptBeforeCaret;
        return Acceptable;
    }
};

// Entering a box selects all of it, also by a click (once the click has placed the caret).
class SelectAllOnEntry : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, box, &QLineEdit::selectAll);
        // Returning false passes every event, focus included, on to the box.
        return false;
    }
};

} // namespace

FrmTestData::FrmTestData(const TestDataScope& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), items_(ctx.doc.factory.TestData) {
    setObjectName("FrmTestData");
    const auto& t = ctx.testData;
    setWindowTitle(q(ctx.tr(t.Caption)));

    auto* grid = new QGridLayout;
    // One filter and one validator, both owned by the dialog, serve every box.
    auto* selectAll = new SelectAllOnEntry(this);
    auto* hexOnly = new HexDigitsOnly(this);
    for (int i = 0; i < kTestDataBoxCount; ++i) {
        Label1[i] = new QLabel(QString::fromLatin1(t.ItemLabels[i]), this);
        Label1[i]->setObjectName(QString("Label1_%1").arg(i));
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QString("Text1_%1").arg(i));
        // Sized for kBoxChars widths of 'W', a wide letter, so the box fits its text in the
        // current font.
        Text1[i]->setFixedWidth(Text1[i]->fontMetrics().horizontalAdvance(QLatin1Char('W')) *
                                kBoxChars);
        Text1[i]->setValidator(hexOnly);
        InstallTextBoxRules(Text1[i]);
        Text1[i]->installEventFilter(selectAll);
        Label1[i]->setBuddy(Text1[i]);
        // Example: box 9 goes to row 2 with its label in grid column 3 and its box in column 4.
        // The third column of each group is left empty as a gap.
        const int row = i % kRows;
        const int column = (i / kRows) * 3;
        grid->addWidget(Label1[i], row, column);
        grid->addWidget(Text1[i], row, column + 1);
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
    }
    // An empty grid column has no width, so the gap after the first group is given one line
    // height.
    grid->setColumnMinimumWidth(2, fontMetrics().height());

    const TextTable* captions[] = {&t.Load, &t.Save};
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(q(ctx.tr(*captions[i])), this);
        Command1[i]->setObjectName(QString("Command1_%1").arg(i));
        // Otherwise focusing Load or Save would make it the default button, which Enter presses.
        Command1[i]->setAutoDefault(false);
        buttons->addWidget(Command1[i]);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    EvenButtonWidths(Command1[0], Command1[1]);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(layout->spacing());
    layout->addLayout(buttons);
    const auto okCancel = AddOkCancelButtons(this, buttons, "CommandOK", "CommandCancel");
    CommandOK = okCancel.ok;
    CommandCancel = okCancel.cancel;
    SetCommandOkCancelCaptions(this, ctx.lang, ctx.msg);
    EvenButtonWidths(CommandOK, CommandCancel);
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    // The dialog is held at its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    showItems();
    Text1[0]->setFocus();
}

void FrmTestData::ShowModal(const TestDataScope& ctx, QWidget* parent) {
    FrmTestData dialog(ctx, parent);
    // The exec result is not needed, because OK has already stored the items before accepting.
    dialog.exec();
}

void FrmTestData::showItems() {
    for (int i = 0; i < kTestDataBoxCount; ++i) {
        // Blocked so filling the boxes does not run Text1_Change and rewrite the values loaded
        // from items_.
        const QSignalBlocker quiet(Text1[i]);
        Text1[i]->setText(q(TestDataBoxText(items_[i])));
    }
}

void FrmTestData::takeItems() {
    for (int i = 0; i < kTestDataBoxCount; ++i)
        items_[i] = TestDataBoxValue(Text1[i]->text().toStdString());
}

// The box rewrites itself quietly, keeping the caret as far from the end as it was.
void FrmTestData::Text1_Change(int index) {
    QLineEdit* box = Text1[index];
    const QString typed = box->text();
    const QString settled = q(SettledTestDataText(index, typed.toStdString()));
    if (settled == typed)
        return;
    // The caret keeps its distance from the end. Example: "1234" typed into box 0 with the caret
    // at the end settles to "FF", and the caret is again at the end, at 2.
    const int fromEnd = static_cast<int>(typed.size()) - box->cursorPosition();
    // Blocked so the rewrite does not call this handler again.
    const QSignalBlocker quiet(box);
    box->setText(settled);
    box->setCursorPosition(std::max(0, static_cast<int>(settled.size()) - fromEnd));
}

void FrmTestData::Command1_Click(int index) {
    TrapErrors(ctx_.services.prompter, "FrmTestData_Command1_Click", [&] {
        if (index == 0) {
            // The boxes are refreshed only when the file was loaded; Save first takes what the
            // boxes show now.
            if (LoadTestDataFile(ctx_, items_))
                showItems();
        } else {
            takeItems();
            SaveTestDataFile(ctx_, items_);
        }
    });
}

void FrmTestData::CommandOK_Click() {
    takeItems();
    // The only place the document receives the edited items.
    TakeTestData(ctx_.doc.factory, items_);
    accept();
}

} // namespace orvik
