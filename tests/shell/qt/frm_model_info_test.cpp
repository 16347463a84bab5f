/*
 * Tests for the model-information dialog, driven through its widgets by object name: Combo1 lists
 * models, Combo2 lists bands, Command1 is OK and Command2 is Cancel. The fixture builds the dialog
 * on a test context and passes a callback that records the context's model and document fields
 * each time the dialog asks for a new document. Each test picks a band, presses OK, and then
 * checks the prompter's recorded warnings, the recorded calls and the context left afterwards.
 */
#include "codeplug/models.h"
#include "shell/qt/frm_model_info.h"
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

// What the main window's LoadNewDoc saw when it was asked for a new document.
struct NewDocCall {
    // Copied from QuietRangeCheck while the callback runs, so the band test can see it was 1
    // during the call even though it is 0 once the dialog returns.
    int quiet;
    std::string band;
    double low, high;
    int16_t bandCode;
    std::string modelCode;
};

struct ModelDialog : ::testing::Test {
    test::TestApp app{false};
    std::vector<NewDocCall> calls;
    // The callback reads the context at the moment it is invoked, so each entry in calls shows the
    // state the dialog had set up before asking for the new document.
    FrmModelInfo dialog{app.ctx, [this] {
                            const auto& m = app.ctx.model;
                            calls.push_back({m.QuietRangeCheck, m.BandText, m.BandLow, m.BandHigh,
                                             app.ctx.doc.working.BandCode,
                                             app.ctx.doc.working.ModelCode.value()});
                        }};

    void chooseBand(const char* label) { Child<QComboBox>(dialog, "Combo2").setCurrentText(label); }
    // click() handles the press before it returns, so a test can check the prompter, calls and the
    // context straight after.
    void pressOk() { Child<QPushButton>(dialog, "Command1").click(); }
};

// With the default context there is one model and three bands, 136 - 174 MHz first and 400 - 480
// MHz selected.
TEST_F(ModelDialog, ShowsTheCurrentModelAndBand) {
    auto& model = Child<QComboBox>(dialog, "Combo1");
    auto& band = Child<QComboBox>(dialog, "Combo2");
    ASSERT_EQ(model.count(), 1);
    EXPECT_EQ(Text(model.currentText()), "Orvik");
    ASSERT_EQ(band.count(), 3);
    EXPECT_EQ(Text(band.itemText(0)), "136 - 174 MHz");
    EXPECT_EQ(Text(band.currentText()), "400 - 480 MHz");
    EXPECT_EQ(Text(dialog.windowTitle()), "Model Information");
    EXPECT_EQ(Text(Child<QPushButton>(dialog, "Command2").text()), "&Cancel");
}

// The band stays at 400 - 480 MHz, so no warning is shown and no document is requested, yet the
// dialog is still accepted.
TEST_F(ModelDialog, OkWithoutChangeAsksNothingAndKeepsTheDocument) {
    app.ctx.doc.working.ChannelCount = 5;
    pressOk();
    EXPECT_TRUE(app.prompter.shown.empty());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(app.ctx.doc.working.ChannelCount, 5);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ModelDialog, NewBandConfirmedStartsANewDocumentForIt) {
    app.ctx.doc.working.ModelCode.set("XX");
    // With saved equal to working, the only prompt expected is the clearing warning.
    app.ctx.doc.saved = app.ctx.doc.working; // unchanged, so nothing to offer for saving
    chooseBand("136 - 174 MHz");
    pressOk();

    ASSERT_EQ(app.prompter.shown, std::vector<std::string>{"Frequency data will be cleared."});
    EXPECT_EQ(app.prompter.kinds[0], std::make_pair(Icon::Warning, Buttons::OkCancel));
    EXPECT_EQ(app.prompter.titles[0], "Warning");
    ASSERT_EQ(calls.size(), 1u);
    const NewDocCall& c = calls[0];
    EXPECT_EQ(c.quiet, 1) << "range warnings stay silent while the document is replaced";
    EXPECT_EQ(c.band, "136 - 174 MHz");
    EXPECT_EQ(c.low, 136);
    EXPECT_EQ(c.high, 174);
    // 136 - 174 MHz is item 0 of the band list and gives band code 0.
    EXPECT_EQ(c.bandCode, 0);
    EXPECT_EQ(c.modelCode, "RM40A") << "the document takes the current model code";
    EXPECT_EQ(app.ctx.model.QuietRangeCheck, 0);
    EXPECT_EQ(app.ctx.model.BandText, "136 - 174 MHz");
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ModelDialog, CancelledWarningKeepsEverything) {
    // The queued answer makes the warning's OK/Cancel prompt return Cancel.
    app.prompter.answers = {Answer::Cancel};
    app.ctx.doc.working.BandCode = 2;
    chooseBand("200 - 260 MHz");
    pressOk();

    EXPECT_EQ(app.prompter.shown.size(), 1u);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(app.ctx.model.BandText, "400 - 480 MHz");
    EXPECT_EQ(app.ctx.model.BandLow, 400);
    EXPECT_EQ(app.ctx.doc.working.BandCode, 2);
    // Whatever the answer, OK closes the dialog as accepted.
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << "the dialog closes either way";
}

TEST_F(ModelDialog, EnterInTheBandListMovesOnAndEnterOnOkConfirms) {
    // The dialog must be shown and active for focus and key clicks to reach its widgets.
    ASSERT_TRUE(test::ShowActive(dialog));
    auto& band = Child<QComboBox>(dialog, "Combo2");
    band.setFocus();
    band.setCurrentText("200 - 260 MHz");
    QTest::keyClick(&band, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "Enter in a list does not press OK";
    EXPECT_TRUE(Child<QPushButton>(dialog, "Command1").hasFocus());

    // Focus has moved to OK by now, so this Return presses it and the band change goes through.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(app.ctx.model.BandText, "200 - 260 MHz");
}

// The language is set before the dialog is built, and the test then checks captions and the
// warning text in Chinese.
TEST(ModelDialogChinese, CaptionsAndWarningInChinese) {
    test::TestApp app{false};
    app.ctx.lang.LanguageIndex = kChinese;
    app.prompter.answers = {Answer::Cancel};
    FrmModelInfo dialog(app.ctx, [] {});
    EXPECT_EQ(Text(dialog.windowTitle()), "机型信息");
    EXPECT_EQ(Text(Child<QLabel>(dialog, "Label1_1").text()), "频率");
    EXPECT_EQ(Text(Child<QPushButton>(dialog, "Command1").text()), "确定(&O)");
    // Index 0 differs from the default 400 - 480 MHz, so OK raises the warning; the queued Cancel
    // then stops the callback from being reached.
    Child<QComboBox>(dialog, "Combo2").setCurrentIndex(0);
    Child<QPushButton>(dialog, "Command1").click();
    ASSERT_EQ(app.prompter.shown.size(), 1u);
    EXPECT_EQ(app.prompter.shown[0], "频率数据将被清除。");
    EXPECT_EQ(app.prompter.titles[0], "警告");
}

} // namespace
} // namespace orvik
