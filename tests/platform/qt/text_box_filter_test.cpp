/*
 * Exercises the text box rules and the Enter-moves-focus behaviour on a real, shown dialog. The
 * fixture builds a ruled line edit, a list, a plain line edit and a default OK button. It installs
 * the rules, shows the window, then focuses the ruled box holding "abc". Tests drive key presses
 * and input method events through QTest, then check the text, the clipboard, which control has
 * focus and whether OK fired.
 */
#include "platform/qt/text_box_filter.h"
#include "support/qt/widgets.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::Text;

// A dialog as the editors build them: a ruled text box, a list, a plain text box and a
// default button that must not fire on Enter in the first two.
struct RuledBox : ::testing::Test {
    QDialog window;
    // Each widget is parented to the dialog, which deletes them, so the raw pointers need no
    // cleanup of their own.
    QLineEdit* box = new QLineEdit(&window);
    QComboBox* list = new QComboBox(&window);
    QLineEdit* plain = new QLineEdit(&window);
    QPushButton* ok = new QPushButton("OK", &window);
    // Counts clicks on OK; every Enter test expects it to stay at 0.
    int okPressed = 0;

    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{box, list, plain, ok})
            layout->addWidget(w);
        list->addItems({"a", "b"});
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++okPressed; });
        // Only the first box gets the text box rules; plain stays unruled so that
        // AnUnruledBoxStillPastes can show keys reach a box at all.
        InstallTextBoxRules(box);
        // The list gets Enter handling only, not the character rules.
        InstallEnterMovesFocus(list);
        // The focus checks below need the window shown and active, so setup stops here if it is
        // not.
        ASSERT_TRUE(test::ShowActive(window));
        box->setFocus();
        box->setText("abc");
    }
};

TEST_F(RuledBox, ClipboardKeysDoNothing) {
    // The clipboard is preset so that any cut, copy or paste would show up in either the box text
    // or the clipboard.
    QApplication::clipboard()->setText("XYZ");
    box->selectAll();
    // Covers the Ctrl shortcuts and also the Shift+Insert, Shift+Delete and Ctrl+Insert forms of
    // paste, cut and copy.
    const std::pair<int, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_X, Qt::ControlModifier},    {Qt::Key_C, Qt::ControlModifier},
        {Qt::Key_V, Qt::ControlModifier},    {Qt::Key_Insert, Qt::ShiftModifier},
        {Qt::Key_Delete, Qt::ShiftModifier}, {Qt::Key_Insert, Qt::ControlModifier}};
    for (const auto& [key, modifiers] : keys) {
        QTest::keyClick(box, static_cast<Qt::Key>(key), modifiers);
        EXPECT_EQ(Text(box->text()), "abc") << "key " << key;
        EXPECT_EQ(Text(QApplication::clipboard()->text()), "XYZ") << "key " << key;
    }
}

TEST_F(RuledBox, OnlyAsciiCharactersGetIn) {
    // Moves the cursor to the end without selecting, so typed characters append to "abc".
    box->end(false);
    // Key_unknown with a text carries a character that no key code names.
    QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, QString::fromUtf8("é"), {});
    QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, QString::fromUtf8("中"), {});
    QTest::keyClicks(box, "d~");
    EXPECT_EQ(Text(box->text()), "abcd~");

    // Text committed by an input method arrives as a QInputMethodEvent rather than as key presses,
    // so it is checked separately.
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8("频率"));
    QApplication::sendEvent(box, &composed);
    EXPECT_EQ(Text(box->text()), "abcd~");
}

TEST_F(RuledBox, EnterMovesToTheNextControlWithoutPressingTheDefaultButton) {
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(list->hasFocus());
    // Keypad Enter moves focus just as Return does.
    QTest::keyClick(list, Qt::Key_Enter);
    EXPECT_TRUE(plain->hasFocus());
    EXPECT_EQ(okPressed, 0);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(RuledBox, EnterSkipsControlsThatCannotTakeFocus) {
    // A disabled list and a hidden box cannot take focus, so Enter from box skips both and lands
    // on OK.
    list->setEnabled(false);
    plain->hide();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(ok->hasFocus());
}

TEST_F(RuledBox, AnUnruledBoxStillPastes) {
    QApplication::clipboard()->setText("XYZ");
    plain->setFocus();
    QTest::keyClick(plain, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(plain->text()), "XYZ") << "the test's keys reach a box";
}

// A list that takes typed text hands the keys to its own text box past that box's filters:
// the rules must hold there all the same.
TEST_F(RuledBox, AListThatTakesTypedTextKeepsTheRules) {
    list->setEditable(true);
    InstallTextBoxRules(list);
    QApplication::clipboard()->setText("XYZ");
    list->setFocus();
    // Clearing the list's own line edit makes the expected text depend only on the keys below: 88,
    // no paste, no Chinese character, then .5.
    list->lineEdit()->clear();
    QTest::keyClicks(list, "88");
    QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Press, list, Qt::Key_unknown, QString::fromUtf8("中"), {});
    QTest::keyClicks(list, ".5");
    EXPECT_EQ(Text(list->currentText()), "88.5");
    // The rules also remove the line edit's context menu, which by default offers paste.
    EXPECT_EQ(list->lineEdit()->contextMenuPolicy(), Qt::NoContextMenu);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(plain->hasFocus());
    EXPECT_EQ(okPressed, 0);
}

} // namespace
} // namespace orvik
