/*
 * Tests the progress window. Its caption and label follow the transfer kind and the current
 * language. setPercent keeps the value inside 0 to 100 and moves the bar and the percentage label
 * together. Cancel, Escape and the close button together call onCancel only once and disable
 * Cancel. The window stays visible until finish() hides it.
 */
#include "shell/qt/progress_form.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::Child;
using test::Text;

TEST(ProgressWindow, CaptionFollowsTheTransferAndLanguage) {
    test::TestApp app{false};
    struct Case {
        int language;
        ProgressForm::Kind kind;
        const char* caption;
        const char* label;
    };
    const Case cases[] = {
        {kEnglish, ProgressForm::Kind::Read, "Read data from radio", "Completion percentage:"},
        {kEnglish, ProgressForm::Kind::Write, "Write data to radio", "Completion percentage:"},
        {kChinese, ProgressForm::Kind::Read, "从对讲机读取数据", "完成进度:"},
        {kChinese, ProgressForm::Kind::Write, "向对讲机写入数据", "完成进度:"},
        {kEnglish, ProgressForm::Kind::Backup, "Back up radio before write",
         "Completion percentage:"},
        {kChinese, ProgressForm::Kind::Verify, "校验对讲机中的数据", "完成进度:"}};
    for (const auto& c : cases) {
        // LanguageIndex is set before each form is built, since the form takes its texts at
        // construction; each new form also starts at 0%.
        app.ctx.lang.LanguageIndex = c.language;
        ProgressForm w(app.ctx, c.kind);
        EXPECT_EQ(Text(w.windowTitle()), c.caption);
        EXPECT_EQ(Text(Child<QLabel>(w, "Label1").text()), c.label);
        EXPECT_EQ(Text(Child<QLabel>(w, "LabelPercent").text()), "0%");
    }
}

TEST(ProgressWindow, BarAndPercentageMoveTogetherWithinTheRange) {
    test::TestApp app{false};
    ProgressForm w(app.ctx, ProgressForm::Kind::Read);
    // Pairs of value set and value expected: 250 shows as 100 and -5 as 0, and the last pair
    // checks that the bar can go back down to 0.
    const std::pair<int, int> steps[] = {{37, 37}, {100, 100}, {250, 100}, {-5, 0}, {0, 0}};
    for (const auto& [set, shown] : steps) {
        w.setPercent(set);
        EXPECT_EQ(Child<QProgressBar>(w, "ProgressBar1").value(), shown) << set;
        EXPECT_EQ(Text(Child<QLabel>(w, "LabelPercent").text()), std::to_string(shown) + "%");
    }
}

// Cancel, Escape and the close button each ask the transfer to stop, once between them;
// the window stays until the transfer has ended.
TEST(ProgressWindow, CancelAsksOnceAndTheWindowStaysUntilTheTransferEnds) {
    test::TestApp app{false};
    QWidget main;
    // The shown, active main widget is the parent that a WindowModal form blocks.
    ASSERT_TRUE(test::ShowActive(main));
    const std::function<void(ProgressForm&)> ways[] = {
        [](ProgressForm& w) { Child<QPushButton>(w, "CancelButton").click(); },
        [](ProgressForm& w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](ProgressForm& w) { w.close(); },
    };
    for (const auto& way : ways) {
        ProgressForm w(app.ctx, ProgressForm::Kind::Write, &main);
        int asked = 0;
        // Captured by reference, so every route's call lands in this one counter for this form.
        w.onCancel = [&asked] { ++asked; };
        w.open();
        EXPECT_TRUE(w.isVisible()) << "open() returns at once";
        EXPECT_EQ(w.windowModality(), Qt::WindowModal);
        EXPECT_EQ(Text(Child<QPushButton>(w, "CancelButton").text()), "&Cancel");

        way(w);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(asked, 1);
        // Every route is tried again, including the one just used; the count staying at 1 proves
        // repeats are ignored.
        for (const auto& again : ways)
            again(w);
        EXPECT_EQ(asked, 1);
        EXPECT_FALSE(Child<QPushButton>(w, "CancelButton").isEnabled());

        // finish() stands for the end of the transfer, and only it hides the window.
        w.finish();
        EXPECT_FALSE(w.isVisible());
    }
}

} // namespace
} // namespace orvik
