/*
 * Checks the two About dialogs and the helper that words their version line. The English box
 * FrmAbout2 and the Chinese box frmAbout are each built over a TestApp context and read back
 * through their children's object names. The Chinese box's system-information button reports
 * through the test prompter, which records the message and its kind.
 */
#include "shell/qt/frm_about.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::Child;
using test::Text;

// Each dotted part loses its leading zeros, so "01.02.0030" becomes 1, 2 and 30, joined again as
// "1.2.30". A part that is not a bare number, such as "0-rc1", comes out as given.
TEST(AboutVersionText, NumbersWithoutLeadingZeros) {
    EXPECT_EQ(AboutVersionText("Version ", "1.0.0"), "Version 1.0.0");
    EXPECT_EQ(AboutVersionText("版本 ", "01.02.0030"), "版本 1.2.30");
    EXPECT_EQ(AboutVersionText("Version ", "2.10.7"), "Version 2.10.7");
    EXPECT_EQ(AboutVersionText("Version ", "3.1.0-rc1"), "Version 3.1.0-rc1");
}

TEST(AboutBox, EnglishBox) {
    test::TestApp app{false};
    FrmAbout2 box(app.ctx);
    EXPECT_EQ(Text(box.objectName()), "FrmAbout2");
    EXPECT_EQ(Text(box.windowTitle()), "About Orvik");
    EXPECT_EQ(Text(Child<QLabel>(box, "lblTitle").text()), "Orvik");
    EXPECT_EQ(Text(Child<QLabel>(box, "lblVersion").text()), "Version " ORVIK_VERSION);
    EXPECT_EQ(Text(Child<QLabel>(box, "lblDescription").text()),
              "Orvik RADIO PROGRAMMING SOFTWARE");
    EXPECT_EQ(Text(Child<QLabel>(box, "Label1").text()), "FOR Orvik");
    EXPECT_FALSE(Child<QLabel>(box, "lblDisclaimer").text().isEmpty());
    EXPECT_FALSE(Child<QLabel>(box, "picIcon").pixmap().isNull());
    // findChild is used here instead of Child so that a missing button can be checked as a null
    // pointer.
    EXPECT_EQ(box.findChild<QPushButton*>("cmdSysInfo"), nullptr);
    Child<QPushButton>(box, "cmdOK").click();
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST(AboutBox, ChineseBoxAndItsSystemInformationButton) {
    test::TestApp app{false};
    frmAbout box(app.ctx);
    EXPECT_EQ(Text(box.objectName()), "frmAbout");
    EXPECT_EQ(Text(box.windowTitle()), "关于 Orvik");
    EXPECT_EQ(Text(Child<QLabel>(box, "lblVersion").text()), "版本 " ORVIK_VERSION);
    EXPECT_EQ(Text(Child<QLabel>(box, "lblDescription").text()), "Orvik 对讲机编程软件 ");
    EXPECT_EQ(Text(Child<QLabel>(box, "Label1").text()), "用于 Orvik 机型");
    auto& sysInfo = Child<QPushButton>(box, "cmdSysInfo");
    EXPECT_EQ(Text(sysInfo.text()), "系统信息(&S)...");
    sysInfo.click();
    // The button only shows one message. ASSERT stops the test before kinds[0] is read if nothing
    // was shown.
    ASSERT_EQ(app.prompter.shown, std::vector<std::string>{"此时系统信息不可用"});
    EXPECT_EQ(app.prompter.kinds[0], std::make_pair(Icon::None, Buttons::Ok));
}

} // namespace
} // namespace orvik
