/*
 * Tests for the programming-password window, which is built from the context, the last password
 * entered and optionally a flag saying a radio asked for it. Text1 is the entry box, Command1 is
 * OK, Command2 is Cancel, ShowCheck toggles masking, and LabelProtected appears only when a radio
 * asks. password() holds a string after OK, with trailing spaces dropped. It holds nothing after
 * Cancel or Escape. The box takes at most four typed characters and refuses a paste, and captions
 * follow the context's language.
 */
#include "shell/qt/frm_pass_word.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::Child;
using test::Text;

struct PasswordWindow : ::testing::Test {
    test::TestApp app{false};
};

TEST_F(PasswordWindow, StartsWithThePasswordEnteredLastAndHoldsFourCharacters) {
    FrmPassWord w(app.ctx, "12");
    auto& box = Child<QLineEdit>(w, "Text1");
    EXPECT_EQ(Text(box.text()), "12");
    EXPECT_EQ(Text(w.windowTitle()), "Program PassWord");
    EXPECT_EQ(Text(Child<QLabel>(w, "Label1").text()), "PassWord");

    box.clear();
    // Typing all six keys leaves only the first four, so the limit applies to keystrokes.
    QTest::keyClicks(&box, "123456");
    EXPECT_EQ(Text(box.text()), "1234");
}

// name labels the test instance, text is put into the box and stored is what password() must then
// hold.
struct Typed {
    const char* name;
    const char* text;
    std::string stored;
};
// Without this, gtest prints a parameter as raw bytes in failure messages.
void PrintTo(const Typed& t, std::ostream* os) {
    *os << t.name;
}

// Combines the fixture's test app with GetParam() for the value-parameterised OK tests.
class PasswordOk : public PasswordWindow, public ::testing::WithParamInterface<Typed> {};

TEST_P(PasswordOk, ReturnsTheTextWithoutTrailingSpaces) {
    FrmPassWord w(app.ctx, "");
    Child<QLineEdit>(w, "Text1").setText(QString::fromLatin1(GetParam().text));
    Child<QPushButton>(w, "Command1").click();
    ASSERT_TRUE(w.password());
    EXPECT_EQ(*w.password(), GetParam().stored);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

// Trailing spaces are trimmed, while leading and inner spaces are kept. An empty box still gives
// an engaged empty string rather than no value.
INSTANTIATE_TEST_SUITE_P(Window, PasswordOk,
                         ::testing::Values(Typed{"Plain", "12", "12"},
                                           Typed{"TrailingSpaces", "12  ", "12"},
                                           Typed{"InnerSpaces", " 1 2", " 1 2"},
                                           Typed{"Empty", "", ""}),
                         [](const auto& p) { return std::string(p.param.name); });

// Cancel gives no value, even after the text has been edited.
TEST_F(PasswordWindow, CancelGivesNothing) {
    FrmPassWord w(app.ctx, "12");
    Child<QLineEdit>(w, "Text1").setText("99");
    Child<QPushButton>(w, "Command2").click();
    EXPECT_FALSE(w.password());
}

// Return in the box acts as OK without the button being clicked.
TEST_F(PasswordWindow, EnterInTheBoxConfirms) {
    FrmPassWord w(app.ctx, "");
    ASSERT_TRUE(test::ShowActive(w));
    auto& box = Child<QLineEdit>(w, "Text1");
    ASSERT_TRUE(box.hasFocus());
    QTest::keyClicks(&box, "ab");
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.password(), std::optional<std::string>("ab"));
}

// Typed masked; Show reveals it. Asked for by a radio, the window says why it asks.
TEST_F(PasswordWindow, MaskedWithAShowToggleAndSaysWhenARadioAsks) {
    // notice set to nullptr means the LabelProtected label must not exist at all.
    struct Case {
        int language;
        bool radioAsks;
        const char* show;
        const char* notice; // nullptr: no notice
    };
    const Case cases[] = {
        {kEnglish, false, "&Show", nullptr},
        {kEnglish, true, "&Show", "This radio is protected by a programming password."},
        {kChinese, true, "显示(&S)", "此对讲机设有编程密码保护。"},
    };
    for (const auto& c : cases) {
        // Each case sets the language first and then builds a fresh window, since the captions are
        // checked on the newly built window.
        app.ctx.lang.LanguageIndex = c.language;
        FrmPassWord w(app.ctx, "12", c.radioAsks);
        auto& box = Child<QLineEdit>(w, "Text1");
        auto& show = Child<QCheckBox>(w, "ShowCheck");
        EXPECT_EQ(box.echoMode(), QLineEdit::Password);
        EXPECT_EQ(Text(show.text()), c.show);
        show.setChecked(true);
        EXPECT_EQ(box.echoMode(), QLineEdit::Normal);
        show.setChecked(false);
        EXPECT_EQ(box.echoMode(), QLineEdit::Password);
        // findChild is used instead of Child because the label can be absent.
        auto* notice = w.findChild<QLabel*>("LabelProtected");
        EXPECT_EQ(notice != nullptr, c.notice != nullptr);
        if (notice && c.notice) {
            EXPECT_EQ(Text(notice->text()), c.notice);
        }
    }
}

TEST_F(PasswordWindow, NothingIsPastedIntoTheBox) {
    QApplication::clipboard()->setText("9999");
    FrmPassWord w(app.ctx, "12");
    ASSERT_TRUE(test::ShowActive(w));
    auto& box = Child<QLineEdit>(w, "Text1");
    // The cursor is at the end of "12", so a paste that got through would make the text longer.
    box.end(false);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(box.text()), "12");
}

TEST_F(PasswordWindow, EscapeCancels) {
    FrmPassWord w(app.ctx, "12");
    ASSERT_TRUE(test::ShowActive(w));
    // Escape closes the window without OK, so no password is returned.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.password());
}

TEST_F(PasswordWindow, ChineseCaptions) {
    app.ctx.lang.LanguageIndex = kChinese;
    FrmPassWord w(app.ctx, "");
    EXPECT_EQ(Text(w.windowTitle()), "编程密码");
    EXPECT_EQ(Text(Child<QLabel>(w, "Label1").text()), "密码");
    EXPECT_EQ(Text(Child<QPushButton>(w, "Command1").text()), "确定(&O)");
}

} // namespace
} // namespace orvik
