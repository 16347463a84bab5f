#include "codeplug/document_history.h"
#include "support/qt/main_window_on_radio.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace orvik {
namespace {

using test::Child;
using test::Text;

class Undo : public ::testing::Test {
  protected:
    test::MainWindowOnRadio b;
    QAction& undo() { return b.item("mnuUndo"); }
    QAction& redo() { return b.item("mnuRedo"); }
    // The commit point after the event that ended an entry.
    void settle() { QTest::qWait(1); }
};

// "I read the wrong radio over my work" is one Ctrl+Z away, and the title marks the change.
TEST_F(Undo, AReadIsOneStepAndTheTitleFollowsTheModifiedState) {
    EXPECT_FALSE(undo().isEnabled());
    EXPECT_EQ(Text(undo().text()), "&Undo");
    const DocumentState before = StateOf(b.ctx.doc);
    b.transfer("mnuReadFromRadio", "Read Data Completed.");
    const DocumentState read = StateOf(b.ctx.doc);
    ASSERT_FALSE(read == before);
    EXPECT_EQ(Text(undo().text()), "&Undo Read from Radio");
    EXPECT_TRUE(b.window->isWindowModified());

    undo().trigger();
    EXPECT_TRUE(StateOf(b.ctx.doc) == before);
    EXPECT_FALSE(b.window->isWindowModified());
    EXPECT_EQ(Text(redo().text()), "&Redo Read from Radio");
    redo().trigger();
    EXPECT_TRUE(StateOf(b.ctx.doc) == read);
}

// Typing several keys into one box is one step; the open window shows what undo and redo
// put back.
TEST_F(Undo, TypingIntoOneBoxIsOneStepAndTheOpenWindowFollows) {
    b.window->OpenEditorWindow(QStringLiteral("FrmEmbMsg"));
    QWidget* editor = b.editor("FrmEmbMsg");
    ASSERT_NE(editor, nullptr);
    auto& line = Child<QLineEdit>(*editor, "Text1_0");
    const QString old = line.text();
    line.setFocus();
    line.selectAll();
    QTest::keyClicks(&line, "HELLO");
    QTest::keyClick(&line, Qt::Key_Return);
    settle();
    EXPECT_EQ(Text(undo().text()), "&Undo Message line 1");

    undo().trigger();
    EXPECT_EQ(line.text(), old);
    EXPECT_FALSE(undo().isEnabled()) << "five keys made one step";
    redo().trigger();
    EXPECT_EQ(Text(line.text()), "HELLO");
}

// End to end: what was undone never reaches the radio.
TEST_F(Undo, AnUndoneChannelEditIsNotWritten) {
    b.transfer("mnuReadFromRadio", "Read Data Completed.");
    // What a write of the document as read leaves in the radio.
    b.transfer("mnuWriteToRadio", "Write Data Completed.");
    const auto memory = b.radio.memory();
    ASSERT_TRUE(test::ShowActive(*b.window));
    ASSERT_TRUE(b.table().hasFocus());
    b.key(Qt::Key_Return);
    b.type("470.00000");
    b.key(Qt::Key_Return);
    settle();
    ASSERT_EQ(Text(undo().text()).rfind("&Undo Channel 1", 0), 0u) << Text(undo().text());
    undo().trigger();
    b.transfer("mnuWriteToRadio", "Write Data Completed.");
    EXPECT_EQ(b.radio.memory(), memory);
}

// Each function editor stores a choice as the user makes it; undo puts the old one back in the
// open window and redo the new one.
TEST_F(Undo, EveryEditorWindowShowsWhatUndoAndRedoPutBack) {
    b.transfer("mnuReadFromRadio", "Read Data Completed.");
    for (const char* name :
         {"FrmOptFeatures", "FrmKeyAssignm", "FrmScanInfo", "FrmDTMF", "FrmFleetSync"}) {
        b.window->OpenEditorWindow(QString::fromLatin1(name));
        QWidget* editor = b.editor(name);
        ASSERT_NE(editor, nullptr) << name;
        QComboBox* box = nullptr;
        for (QComboBox* candidate : editor->findChildren<QComboBox*>())
            if (candidate->isVisibleTo(editor) && candidate->isEnabled() &&
                !candidate->isEditable() && candidate->count() > 1) {
                box = candidate;
                break;
            }
        ASSERT_NE(box, nullptr) << name;
        const int old = box->currentIndex();
        const DocumentState before = StateOf(b.ctx.doc);
        box->setFocus();
        QTest::keyClick(box, old + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
        QTest::mouseClick(editor, Qt::LeftButton);
        settle();
        const int chosen = box->currentIndex();
        ASSERT_NE(chosen, old) << name;
        ASSERT_FALSE(StateOf(b.ctx.doc) == before) << name << " stored nothing";

        undo().trigger();
        EXPECT_EQ(box->currentIndex(), old) << name;
        EXPECT_TRUE(StateOf(b.ctx.doc) == before) << name;
        redo().trigger();
        EXPECT_EQ(box->currentIndex(), chosen) << name;
    }
}

// One change of the channel table reaches every window that shows it: the grid, the detail
// editor and the scan window's priority list, and so does its undo.
TEST_F(Undo, ADeletedPriorityChannelComesBackInEveryOpenWindow) {
    b.transfer("mnuReadFromRadio", "Read Data Completed.");
    const std::vector<int> read = b.channels();
    ASSERT_GE(read.size(), 2u);
    const int gone = read[1];
    b.ctx.doc.working.Scan.PriorityChannels[0] = static_cast<int16_t>(gone);
    b.window->OpenEditorWindow(QStringLiteral("FrmScanInfo"));
    auto& priority = Child<QComboBox>(*b.editor("FrmScanInfo"), "Combo2_0");
    b.window->OpenEditorWindow(QStringLiteral("FrmCHInfoEdit"));
    auto& detailRx = Child<QLineEdit>(*b.editor("FrmCHInfoEdit"), "Text1");
    b.window->OpenEditorWindow(QStringLiteral("frmCommChInfo"));
    b.goTo(gone, 1);
    const std::string rx = test::GridCell(b.table(), gone, 1);
    ASSERT_EQ(Text(detailRx.text()), rx);
    ASSERT_EQ(Text(priority.currentText()), std::to_string(gone));

    b.item("MnuCHDelete").trigger();
    EXPECT_EQ(test::GridCell(b.table(), gone, 1), "");
    EXPECT_EQ(Text(detailRx.text()), "");
    EXPECT_EQ(priority.findText(QString::number(gone)), -1);
    EXPECT_EQ(Text(undo().text()), "&Undo Delete 1 channel");

    undo().trigger();
    EXPECT_EQ(b.channels(), read);
    EXPECT_EQ(test::GridCell(b.table(), gone, 1), rx);
    EXPECT_EQ(Text(detailRx.text()), rx);
    EXPECT_EQ(Text(priority.currentText()), std::to_string(gone));
    redo().trigger();
    EXPECT_EQ(priority.findText(QString::number(gone)), -1);
}

} // namespace
} // namespace orvik
