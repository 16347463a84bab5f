#include "shell/qt/progress_form.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QLabel>
#include <QProgressBar>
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
    const std::pair<int, int> steps[] = {{37, 37}, {100, 100}, {250, 100}, {-5, 0}, {0, 0}};
    for (const auto& [set, shown] : steps) {
        w.setPercent(set);
        EXPECT_EQ(Child<QProgressBar>(w, "ProgressBar1").value(), shown) << set;
        EXPECT_EQ(Text(Child<QLabel>(w, "LabelPercent").text()), std::to_string(shown) + "%");
    }
}

TEST(ProgressWindow, BlocksOnlyItsWindowAndStaysUntilTheTransferEnds) {
    test::TestApp app{false};
    QWidget main;
    ASSERT_TRUE(test::ShowActive(main));
    ProgressForm w(app.ctx, ProgressForm::Kind::Write, &main);
    w.open();
    EXPECT_TRUE(w.isVisible()) << "open() returns at once";
    EXPECT_EQ(w.windowModality(), Qt::WindowModal);

    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    w.close();
    EXPECT_TRUE(w.isVisible());

    w.finish();
    EXPECT_FALSE(w.isVisible());
}

} // namespace
} // namespace orvik
