/*
 * Tests the language dialog on a test context. A parameterised suite sets the start and current
 * language, builds the dialog and checks the combo entries, the selected entry, the caption and
 * the label. A fixture then picks an entry in the combo and presses OK (Command1) or Cancel
 * (Command2). It checks what the dialog left in the context's LanguageIndex, AppliedLanguage and
 * LanguageFile.
 */
#include "shell/qt/frm_set_language.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::Child;
using test::Text;

// Collects every entry's text in combo order, so a whole list can be compared with one EXPECT_EQ;
// an empty combo gives an empty vector.
std::vector<std::string> items(const QComboBox& combo) {
    std::vector<std::string> out;
    for (int i = 0; i < combo.count(); ++i)
        out.push_back(Text(combo.itemText(i)));
    return out;
}

// One row of the suite: start and current go into StartLanguage and LanguageIndex, offered is the
// expected combo list in order, shown the selected entry, caption and label the window title and
// Label1 text.
struct LanguageCase {
    const char* name;
    int start, current;
    std::vector<std::string> offered;
    std::string shown;
    std::string caption, label;
};
// gtest prints a parameter through this in failure messages, so a failing row is named instead of
// dumped as bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

class LanguageOffer : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageOffer, ListsTheLanguagesInTheCurrentOne) {
    const auto& c = GetParam();
    test::TestApp app{false};
    // Both fields are set before the dialog is built, because the checks only read what the
    // constructor put into the widgets.
    app.ctx.lang.StartLanguage = c.start;
    app.ctx.lang.LanguageIndex = c.current;
    FrmSetLanguage dialog(app.ctx);
    const auto& combo = Child<QComboBox>(dialog, "Combo1");
    EXPECT_EQ(items(combo), c.offered);
    EXPECT_EQ(Text(combo.currentText()), c.shown);
    EXPECT_EQ(Text(dialog.windowTitle()), c.caption);
    EXPECT_EQ(Text(Child<QLabel>(dialog, "Label1").text()), c.label);
}

// An English start offers English alone; a Chinese start offers both, named in the current
// language with the current one selected. The last argument names each instance after its row.
INSTANTIATE_TEST_SUITE_P(
    Dialog, LanguageOffer,
    ::testing::Values(
        LanguageCase{"EnglishStart",
                     kEnglish,
                     kEnglish,
                     {"English"},
                     "English",
                     "Set Language",
                     "Language Select"},
        LanguageCase{"BothInEnglish",
                     kChinese,
                     kEnglish,
                     {"English", "Chinese"},
                     "English",
                     "Set Language",
                     "Language Select"},
        LanguageCase{
            "BothInChinese", kChinese, kChinese, {"英语", "中文"}, "中文", "语言设置", "语言选择"}),
    [](const auto& p) { return std::string(p.param.name); });

// choose builds a fresh dialog on the same context at each call, so a test that calls it twice
// sees the first call's result.
struct LanguageChoice : ::testing::Test {
    test::TestApp app{false};
    void choose(int index) {
        FrmSetLanguage dialog(app.ctx);
        // With both languages offered, index 0 is English and 1 is Chinese.
        Child<QComboBox>(dialog, "Combo1").setCurrentIndex(index);
        Child<QPushButton>(dialog, "Command1").click();
    }
};

TEST_F(LanguageChoice, EnglishOnlyStartChangesNothing) {
    choose(0);
    EXPECT_EQ(app.ctx.lang.LanguageIndex, kEnglish);
    EXPECT_EQ(app.ctx.lang.AppliedLanguage, kEnglish);
    EXPECT_EQ(app.ctx.lang.LanguageFile, "english.ini");
}

// Trace: LanguageIndex starts at English; choosing 1 sets it to Chinese and AppliedLanguage takes
// the English it held; choosing 0 then leaves AppliedLanguage at Chinese.
TEST_F(LanguageChoice, ChineseMovesTheIndexAndTheFileAndRemembersWhatWasShown) {
    app.ctx.lang.StartLanguage = kChinese;
    choose(1);
    EXPECT_EQ(app.ctx.lang.LanguageIndex, kChinese);
    EXPECT_EQ(app.ctx.lang.LanguageFile, "chinese.ini");
    EXPECT_EQ(app.ctx.lang.AppliedLanguage, kEnglish);

    choose(0);
    EXPECT_EQ(app.ctx.lang.LanguageIndex, kEnglish);
    EXPECT_EQ(app.ctx.lang.LanguageFile, "english.ini");
    EXPECT_EQ(app.ctx.lang.AppliedLanguage, kChinese);
}

TEST_F(LanguageChoice, TheLanguageInUseLeavesTheAppliedOneAlone) {
    // The whole language state is replaced at once; after it LanguageIndex is already Chinese, so
    // choosing Chinese again must not touch AppliedLanguage.
    app.ctx.lang = {kChinese, kEnglish, kChinese, "chinese.ini"};
    choose(1);
    EXPECT_EQ(app.ctx.lang.LanguageIndex, kChinese);
    EXPECT_EQ(app.ctx.lang.AppliedLanguage, kEnglish) << "the main window still has to catch up";
}

// The combo is moved to Chinese before Cancel, so an unchanged LanguageIndex shows that Cancel
// discards the choice.
TEST_F(LanguageChoice, CancelChangesNothing) {
    app.ctx.lang.StartLanguage = kChinese;
    FrmSetLanguage dialog(app.ctx);
    Child<QComboBox>(dialog, "Combo1").setCurrentIndex(1);
    Child<QPushButton>(dialog, "Command2").click();
    EXPECT_EQ(app.ctx.lang.LanguageIndex, kEnglish);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

} // namespace
} // namespace orvik
