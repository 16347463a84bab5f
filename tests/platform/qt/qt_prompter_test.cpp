/*
 * Tests MakeMessageBox and QtPrompter. Each button set gets captions from the message texts in the
 * chosen language, with the expected Enter and Escape buttons. The title, icon and plain text are
 * set, and the window is widened for long titles. Qt's own captions stay when no texts are loaded,
 * and a shown box returns the pressed button as an Answer.
 */
#include "app/texts.h"
#include "platform/qt/qt_prompter.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <QFontMetrics>

namespace orvik {
namespace {

using test::Text;
using SB = QMessageBox::StandardButton;

// Each row is one button set: the standard buttons the box must hold, their captions, and which
// one Enter and Escape pick.
struct BoxCase {
    const char* name;
    Buttons buttons;
    int language;
    std::vector<std::pair<SB, std::string>> captions;
    SB enter, escape;
};
// gtest uses PrintTo to show a failing parameter; the row name is enough to find it.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class MessageBoxButtons : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxButtons, CaptionedInTheLanguageWithEnterAndEscape) {
    const auto& c = GetParam();
    test::TestApp app{false};
    app.ctx.lang.LanguageIndex = c.language;
    const auto box = MakeMessageBox("text", Icon::Question, c.buttons, {}, &app.ctx.lang,
                                    &app.ctx.texts.msg, nullptr);
    // Checking the count first makes a box with an extra button fail, even if every listed caption
    // matches.
    ASSERT_EQ(box->buttons().size(), static_cast<qsizetype>(c.captions.size()));
    for (const auto& [which, caption] : c.captions) {
        ASSERT_TRUE(box->button(which)) << caption;
        EXPECT_EQ(Text(box->button(which)->text()), caption);
    }
    // defaultButton is the one Enter presses and escapeButton the one Escape presses; both are
    // mapped back to standard buttons.
    EXPECT_EQ(box->standardButton(box->defaultButton()), c.enter);
    EXPECT_EQ(box->standardButton(box->escapeButton()), c.escape);
}

// YesNoDefaultNo makes No both the Enter and the Escape button. TryAgainCancel uses the Retry
// button with a caption that has no accelerator. The final lambda names each instance after its
// row instead of an index.
INSTANTIATE_TEST_SUITE_P(
    Prompter, MessageBoxButtons,
    ::testing::Values(
        BoxCase{"OkEnglish", Buttons::Ok, kEnglish, {{SB::Ok, "&OK"}}, SB::Ok, SB::Ok},
        BoxCase{"OkCancelChinese",
                Buttons::OkCancel,
                kChinese,
                {{SB::Ok, "确定(&O)"}, {SB::Cancel, "取消(&C)"}},
                SB::Ok,
                SB::Cancel},
        BoxCase{"YesNoChinese",
                Buttons::YesNo,
                kChinese,
                {{SB::Yes, "是(&Y)"}, {SB::No, "否(&N)"}},
                SB::Yes,
                SB::No},
        BoxCase{"YesNoDefaultNoEnglish",
                Buttons::YesNoDefaultNo,
                kEnglish,
                {{SB::Yes, "&Yes"}, {SB::No, "&No"}},
                SB::No,
                SB::No},
        BoxCase{"YesNoCancelEnglish",
                Buttons::YesNoCancel,
                kEnglish,
                {{SB::Yes, "&Yes"}, {SB::No, "&No"}, {SB::Cancel, "&Cancel"}},
                SB::Yes,
                SB::Cancel},
        BoxCase{"RetryCancelEnglish",
                Buttons::RetryCancel,
                kEnglish,
                {{SB::Retry, "&Retry"}, {SB::Cancel, "&Cancel"}},
                SB::Retry,
                SB::Cancel},
        BoxCase{"RetryCancelChinese",
                Buttons::RetryCancel,
                kChinese,
                {{SB::Retry, "重试(&R)"}, {SB::Cancel, "取消(&C)"}},
                SB::Retry,
                SB::Cancel},
        BoxCase{"TryAgainCancelEnglish",
                Buttons::TryAgainCancel,
                kEnglish,
                {{SB::Retry, "Try Again"}, {SB::Cancel, "&Cancel"}},
                SB::Retry,
                SB::Cancel},
        BoxCase{"TryAgainCancelChinese",
                Buttons::TryAgainCancel,
                kChinese,
                {{SB::Retry, "重试"}, {SB::Cancel, "取消(&C)"}},
                SB::Retry,
                SB::Cancel}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(MessageBox, TitleIconAndText) {
    test::TestApp app{false};
    const auto plain =
        MakeMessageBox("Read data from radio.\r\nDo you wish continue?", Icon::Warning, Buttons::Ok,
                       {}, &app.ctx.lang, &app.ctx.texts.msg, nullptr);
    EXPECT_EQ(Text(plain->windowTitle()), "Orvik");
    EXPECT_EQ(plain->icon(), QMessageBox::Warning);
    // The CRLF in the text comes back as a lone LF, and with no title given the program name is
    // used.
    EXPECT_EQ(Text(plain->text()), "Read data from radio.\nDo you wish continue?");
    EXPECT_EQ(plain->textFormat(), Qt::PlainText) << "file names are not markup";

    // A given title replaces the default, and Icon::None maps to NoIcon.
    const auto titled = MakeMessageBox("x", Icon::None, Buttons::Ok, "警告", &app.ctx.lang,
                                       &app.ctx.texts.msg, nullptr);
    EXPECT_EQ(Text(titled->windowTitle()), "警告");
    EXPECT_EQ(titled->icon(), QMessageBox::NoIcon);
    // With no language or texts the box is still built, and Icon::Error maps to Qt's Critical.
    EXPECT_EQ(MakeMessageBox("x", Icon::Error, Buttons::Ok, {}, nullptr, nullptr, nullptr)->icon(),
              QMessageBox::Critical);
}

// A title is never cut to "...": the window is at least as wide as its whole title, whatever
// the message below it.
TEST(MessageBox, TheWindowIsWideEnoughForItsTitle) {
    test::TestApp app{false};
    // A short title, a long English title and a long Chinese title.
    const char* titles[] = {"Orvik", "Frequency band is different, Overwrite? Orvik programming",
                            "频段不同，是否覆盖？Orvik 对讲机编程软件的警告"};
    for (const char* title : titles) {
        const auto box = MakeMessageBox("OK?", Icon::Warning, Buttons::Ok, title, &app.ctx.lang,
                                        &app.ctx.texts.msg, nullptr);
        // The box is shown first so it has its final width before it is measured.
        box->show();
        QFont bold = box->font();
        bold.setBold(true);
        // The box must be more than 100 pixels wider than the title's advance in the box's font
        // made bold.
        EXPECT_GT(box->width(), QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 100)
            << title;
        box->hide();
    }
}

TEST(MessageBox, BeforeTheTablesAreLoadedButtonsKeepQtCaptions) {
    test::TestApp app{false};
    // The texts are reset to empty, as they are before the tables are loaded.
    app.ctx.texts = {};
    // Both an empty table and no table at all must leave Qt's default captions, so no button is
    // blank.
    for (const MessageTexts* msg : {static_cast<const MessageTexts*>(&app.ctx.texts.msg),
                                    static_cast<const MessageTexts*>(nullptr)}) {
        const auto box =
            MakeMessageBox("x", Icon::None, Buttons::OkCancel, {}, &app.ctx.lang, msg, nullptr);
        EXPECT_FALSE(box->button(SB::Ok)->text().isEmpty());
        EXPECT_FALSE(box->button(SB::Cancel)->text().isEmpty());
    }
}

TEST(MessageBox, AnswersFollowTheButtons) {
    const std::pair<SB, Answer> cases[] = {{SB::Ok, Answer::Ok},
                                           {SB::Cancel, Answer::Cancel},
                                           {SB::Yes, Answer::Yes},
                                           {SB::No, Answer::No},
                                           {SB::Retry, Answer::Retry}};
    // AnswerOf maps each standard button to its Answer one to one.
    for (const auto& [button, answer] : cases)
        EXPECT_EQ(AnswerOf(button), answer);
}

TEST(MessageBox, ShownBoxReturnsTheButtonPressed) {
    test::TestApp app{false};
    QtPrompter prompter;
    prompter.setTexts(app.ctx.lang, app.ctx.texts.msg);
    for (const auto& [press, answer] : {std::pair{SB::No, Answer::No}, {SB::Yes, Answer::Yes}}) {
        // message blocks until the box closes, so the click is queued with a zero timer and runs
        // inside the box's own event loop, once the box is the active modal widget.
        QTimer::singleShot(0, [which = press] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(which)->click();
        });
        EXPECT_EQ(prompter.message("Save?", Icon::Question, Buttons::YesNoCancel), answer);
    }
    // Escape must answer Cancel, the escape button of YesNoCancel.
    QTimer::singleShot(0,
                       [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    EXPECT_EQ(prompter.message("Save?", Icon::Question, Buttons::YesNoCancel), Answer::Cancel);
}

} // namespace
} // namespace orvik
