/*
 * Exercises the embedded message editor, whose two line boxes edit the working plug's MessageLine1
 * and MessageLine2, each a 32-byte text field. The fixture builds a fresh editor on each open();
 * tests seed the lines before opening, type through the keyboard and compare all 32 bytes through
 * stored(). A line is stored as it is typed and cut at 32 characters, and a shorter one is
 * followed by a NUL and space padding. A line is shown only up to its first NUL.
 */
#include "editors/qt/frm_emb_msg.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <cstring>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::Child;
using test::Text;

// All 32 bytes are returned, NUL and padding included, so a test sees exactly what the editor
// wrote.
std::string stored(const FixedText<32>& line) {
    return std::string(line.bytes.data(), line.bytes.size());
}

struct EmbMsgEditor : ::testing::Test {
    test::TestApp app{false};
    std::unique_ptr<FrmEmbMsg> editor;

    void open() {
        editor = std::make_unique<FrmEmbMsg>(app.ctx);
        ASSERT_TRUE(test::ShowActive(*editor));
    }
    // Index 0 picks the first line's box; any other index picks the second.
    QLineEdit& line(int i) { return Child<QLineEdit>(*editor, i == 0 ? "Text1_0" : "Text1_1"); }
    void typeAndLeave(int i, const char* text) {
        line(i).setFocus();
        // Selecting everything first makes the typed text replace the line instead of adding to
        // it.
        line(i).selectAll();
        QTest::keyClicks(&line(i), text);
        QTest::keyClick(&line(i), Qt::Key_Tab);
    }
};

// "HELLO" is stored as 5 letters, a NUL and 26 spaces, 32 bytes in all; a 34-character entry keeps
// only its first 32, and a trailing space is kept before the NUL.
TEST_F(EmbMsgEditor, LeavingALineStoresItPadded) {
    const std::string full(32, 'M');
    const struct {
        const char* typed;
        std::string expected;
    } cases[] = {
        {"HELLO", std::string("HELLO") + '\0' + std::string(26, ' ')},
        {full.c_str(), full},
        {"0123456789012345678901234567890123", "01234567890123456789012345678901"},
        {"A B ", std::string("A B ") + '\0' + std::string(27, ' ')},
    };
    for (const auto& c : cases) {
        app.ctx.doc.working.MessageLine1.set("keep");
        app.ctx.doc.working.MessageLine2.set("old");
        open();
        typeAndLeave(1, c.typed);
        EXPECT_FALSE(line(1).hasFocus());
        EXPECT_EQ(stored(app.ctx.doc.working.MessageLine2), c.expected) << c.typed;
        EXPECT_EQ(app.ctx.doc.working.MessageLine1, FixedText<32>::of("keep"));

        // Reopening shows the stored text cut at its NUL, which is the typed text as far as it
        // fitted.
        open();
        EXPECT_EQ(Text(line(1).text()), c.expected.substr(0, c.expected.find('\0'))) << c.typed;
    }
}

TEST_F(EmbMsgEditor, ShowsEachLineUpToItsNulAndStoresItBackUnchanged) {
    auto& plug = app.ctx.doc.working;
    plug.MessageLine1.set("HI" + std::string(30, ' '));
    std::memcpy(plug.MessageLine2.bytes.data(), "AB\0CD\xE9", 6);
    const CodePlug before = plug;
    open();
    EXPECT_EQ(Text(line(0).text()), "HI" + std::string(30, ' '));
    EXPECT_EQ(Text(line(1).text()), "AB");

    line(0).setFocus();
    QTest::keyClick(&line(0), Qt::Key_Tab);
    EXPECT_EQ(plug.MessageLine1, before.MessageLine1);
}

TEST_F(EmbMsgEditor, AByteAboveAsciiFromAFileSurvivesAVisit) {
    app.ctx.doc.working.MessageLine1.set("CAF\xC9");
    open();
    // The single byte is shown as its Latin-1 character and, after a visit, written back as that
    // same byte.
    EXPECT_EQ(line(0).text(), QString::fromUtf8("CAFÉ"));
    line(0).setFocus();
    QTest::keyClick(&line(0), Qt::Key_Tab);
    EXPECT_EQ(app.ctx.doc.working.MessageLine1.value(), "CAF\xC9");
}

// Ctrl+V inserts nothing, typed characters outside ASCII are dropped, and the context menu is off,
// so only typed ASCII reaches the line.
TEST_F(EmbMsgEditor, NothingPastedAndNoCharacterAboveAscii) {
    open();
    QApplication::clipboard()->setText("XYZ");
    auto& box = line(0);
    box.setFocus();
    QTest::keyClicks(&box, "AB");
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Press, &box, Qt::Key_unknown, QString::fromUtf8("é"), {});
    QTest::sendKeyEvent(QTest::Press, &box, Qt::Key_unknown, QString::fromUtf8("中"), {});
    QTest::keyClicks(&box, "C");
    EXPECT_EQ(Text(box.text()), "ABC");
    EXPECT_EQ(box.contextMenuPolicy(), Qt::NoContextMenu);
    QTest::keyClick(&box, Qt::Key_Tab);
    EXPECT_EQ(app.ctx.doc.working.MessageLine1.value(), "ABC");
}

TEST_F(EmbMsgEditor, EnterMovesOnAndStoresTheLine) {
    open();
    line(0).setFocus();
    QTest::keyClicks(&line(0), "ONE");
    QTest::keyClick(&line(0), Qt::Key_Return);
    EXPECT_TRUE(line(1).hasFocus());
    EXPECT_EQ(app.ctx.doc.working.MessageLine1.value(), "ONE");
    // Enter in the last line moves focus to the Close button without pressing it.
    QTest::keyClick(&line(1), Qt::Key_Enter);
    EXPECT_TRUE(Child<QPushButton>(*editor, "CommandClose").hasFocus());
    EXPECT_TRUE(editor->isVisible()) << "Enter in a line presses no button";
}

// A save or a write from a shortcut leaves the focus where it is; it must still see what
// was typed.
TEST_F(EmbMsgEditor, TypingIsStoredBeforeTheLineIsLeft) {
    open();
    line(1).setFocus();
    QTest::keyClicks(&line(1), "NEW");
    EXPECT_TRUE(line(1).hasFocus());
    // Each keystroke is stored at once, so the field is padded with a NUL and spaces while focus
    // is still in the box.
    EXPECT_EQ(stored(app.ctx.doc.working.MessageLine2),
              std::string("NEW") + '\0' + std::string(28, ' '));
    QTest::keyClick(&line(1), Qt::Key_Backspace);
    EXPECT_EQ(app.ctx.doc.working.MessageLine2.value(), "NE");
}

TEST_F(EmbMsgEditor, CaptionsInBothLanguagesAndNoHelpButton) {
    const struct {
        int language;
        const char *title, *close, *label1, *label2;
    } cases[] = {
        {kEnglish, "Embedded Message", "&Close", "Line 1", "Line 2"},
        {kChinese, "嵌入信息", "关闭(&C)", "第一行", "第二行"},
    };
    for (const auto& c : cases) {
        app.ctx.lang.LanguageIndex = c.language;
        // The window is built but not shown, so captions, object name and length limit are checked
        // as construction sets them.
        FrmEmbMsg w(app.ctx);
        EXPECT_EQ(Text(w.objectName()), "FrmEmbMsg");
        EXPECT_EQ(Text(w.windowTitle()), c.title);
        EXPECT_EQ(Text(Child<QPushButton>(w, "CommandClose").text()), c.close);
        EXPECT_EQ(Text(Child<QLabel>(w, "Label1_0").text()), c.label1);
        EXPECT_EQ(Text(Child<QLabel>(w, "Label1_1").text()), c.label2);
        EXPECT_EQ(Child<QLineEdit>(w, "Text1_0").maxLength(), 32);
        // Showing it is needed before visibility of the help button means anything.
        w.show();
        EXPECT_FALSE(Child<QPushButton>(w, "CommandHelp").isVisible());
    }
}

TEST_F(EmbMsgEditor, CloseClosesTheChildWindowAroundIt) {
    QMdiArea area;
    QPointer<QMdiSubWindow> frame = area.addSubWindow(new FrmEmbMsg(app.ctx));
    // Delete-on-close is set so that closing the frame removes it; Close must act on the MDI
    // frame, not only on the editor inside it.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    area.show();
    frame->show();
    EXPECT_EQ(Text(frame->windowTitle()), "Embedded Message");
    Child<QPushButton>(*frame, "CommandClose").click();
    // Deferred deletions are flushed, so the QPointer becomes null only if the frame really
    // closed.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

} // namespace
} // namespace orvik
