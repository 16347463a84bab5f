/*
 * Exercises the function-setup window over a test radio document. The tests check captions and
 * visibility, what opening on stored settings writes, and what each list, check box and text box
 * stores when the user acts. Controls are reached by a group name plus an OptList, OptCheck or
 * OptText index. The helpers OptListValue, OptCheckState, SaveOptFeat and StoreId read and write
 * the same fields the window uses. Most tests compare the serialized record or the companion
 * settings before and after an action, so a write done merely by showing the window is caught.
 */
#include "editors/qt/frm_opt_features.h"

#include "editors/qt/frm_key_assignm.h"
#include "radio_document.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace orvik {
namespace {

using test::Control;
using test::Text;

struct OptFeaturesEditor : ::testing::Test {
    test::RadioDocument doc;
    AppContext& ctx = doc.ctx;
    CodePlug& plug = ctx.doc.working;
    // This is a reference into the working companion settings, which hold BandExtension and
    // AlertAllowed outside the code plug.
    CompanionSettings& companion = ctx.doc.workingCompanion;
    std::unique_ptr<FrmOptFeatures> editor;

    void open() {
        editor.reset();
        editor = std::make_unique<FrmOptFeatures>(ctx);
        ASSERT_TRUE(test::ShowActive(*editor));
    }
    QComboBox& list(OptList l) { return Control<QComboBox>(*editor, "Combo1", l); }
    QCheckBox& box(OptCheck b) { return Control<QCheckBox>(*editor, "Check1", b); }
    QLineEdit& text(OptText b) { return Control<QLineEdit>(*editor, "Text1", b); }
    // Focusing the list and sending one key makes the change come from the keyboard, as a user's
    // would.
    void choose(OptList l, Qt::Key key) {
        list(l).setFocus();
        QTest::keyClick(&list(l), key);
    }
};

TEST_F(OptFeaturesEditor, CaptionsAndListsInBothLanguages) {
    const struct {
        int language;
        const char *title, *timeOut, *frame, *voxDelay, *tail, *off, *bandExtension;
    } cases[] = {
        {kEnglish, "Function Setup", "Time Out Timer(TOT)[s]", "VOX Setting", "VOX Delay Time[s]",
         "Eliminate Squelch Tail When No CTCSS/DCS Signaling", "Off", "Freqency Band Extension"},
        {kChinese, "功能设定", "超时定时器(TOT)[秒]", "声控设置", "声控延时[秒]",
         "无信令时尾音消除", "关", "频段扩展"},
    };
    for (const auto& c : cases) {
        ctx.lang.LanguageIndex = c.language;
        open();
        EXPECT_EQ(Text(editor->windowTitle()), c.title);
        EXPECT_EQ(Text(Control<QLabel>(*editor, "Label1", OptList::TimeOutTimer).text()),
                  c.timeOut);
        EXPECT_EQ(Text(Control<QLabel>(*editor, "Label1", OptList::VoxDelayTime).text()),
                  c.voxDelay);
        EXPECT_EQ(Text(Control<QLabel>(*editor, "Label1", OptList::SquelchTailNoSignalling).text()),
                  c.tail);
        EXPECT_EQ(Text(test::Child<QGroupBox>(*editor, "Frame1").title()), c.frame);
        EXPECT_EQ(Text(list(OptList::TimeOutTimer).itemText(0)), c.off);
        EXPECT_EQ(list(OptList::TimeOutTimer).count(), 41);
        EXPECT_EQ(Text(list(OptList::VoxDelayTime).itemText(17)), "2.0");
        EXPECT_EQ(Text(box(OptCheck::BandExtension).text()), c.bandExtension);
        EXPECT_FALSE(test::Child<QPushButton>(*editor, "CommandHelp").isVisible());
    }
    // Visibility is checked on the window left open by the last language pass.
    for (int i = 0; i < kOptListCount; ++i)
        EXPECT_EQ(list(static_cast<OptList>(i)).isVisible(), !IsHidden(static_cast<OptList>(i)));
    for (int i = 0; i < kOptCheckCount; ++i)
        EXPECT_EQ(box(static_cast<OptCheck>(i)).isVisible(), !IsHidden(static_cast<OptCheck>(i)));
    EXPECT_FALSE(text(OptText::BeginOfTx).isVisible());
}

// Opening the window on what a radio holds stores nothing: not the voice prompt and the
// squelch-tail value its lists lack, and no TX frequency is re-clamped because band
// extension is on.
TEST_F(OptFeaturesEditor, ShowingARadiosSettingsChangesNothing) {
    const struct {
        const char* name;
        CodePlug plug;
        CompanionSettings companion;
    } cases[] = {
        {"ready", test::RadioReadyPlug(), {1, 1, 0}},
        {"unusual", test::UnusualRadioPlug(), test::kUnusualCompanion},
    };
    for (const auto& c : cases) {
        // The record and companion settings are taken after reading, so they capture only what the
        // radio held.
        doc.read(c.plug, c.companion);
        const auto record = doc.record();
        const CompanionSettings companionBefore = companion;
        open();
        EXPECT_EQ(doc.record(), record) << c.name;
        EXPECT_EQ(companion, companionBefore) << c.name;
    }
    // Checked after the unusual pass: channel 1's TX frequency is unchanged though band extension
    // shows checked, and the voice prompt has no entry, only a placeholder.
    EXPECT_EQ(plug.Channels[1].TxFrequency.value(), "49000000");
    EXPECT_EQ(list(OptList::VoicePrompt).currentIndex(), -1);
    EXPECT_EQ(Text(list(OptList::VoicePrompt).placeholderText()), "Russian");
    EXPECT_EQ(Text(list(OptList::VoxDelayTime).currentText()), "3.0");
    EXPECT_TRUE(box(OptCheck::FunctionLocked).isChecked());
    EXPECT_TRUE(box(OptCheck::BandExtension).isChecked());
}

// Values no entry stands for are kept and shown as what they are, where that can be told.
TEST_F(OptFeaturesEditor, AValueNoEntryShowsIsKeptUntilTheUserChooses) {
    const struct {
        OptList list;
        int16_t stored;
        // Each case gives a stored value and the placeholder opening shows, empty where the value
        // cannot be told. TOT list positions step by 15 s, so 50 shows 750. VOX delay entry 17 is
        // 2.0 with 0.1 s steps, so 30 shows 3.3.
        const char* placeholder;
    } cases[] = {
        {OptList::TimeOutTimer, 50, "750"},        {OptList::SquelchLevel, 15, "15"},
        {OptList::VoicePrompt, 3, "Russian"},      {OptList::TailEliminationType, 7, ""},
        {OptList::SquelchTailNoSignalling, 9, ""}, {OptList::BatterySave, -4, ""},
        {OptList::VoxDelayTime, 30, "3.3"},        {OptList::MicSensitivity, 4, ""},
        {OptList::CallResponse, -1, ""},
    };
    // VOX is turned on so the VOX lists are enabled and can take keys.
    plug.Options.VoxFunction = 1;
    // The plug is not reset between passes; each case writes a different list.
    for (const auto& c : cases) {
        SaveOptFeat(plug, companion, StoreId(c.list), c.stored);
        const auto record = doc.record();
        open();
        EXPECT_EQ(doc.record(), record) << c.placeholder;
        EXPECT_EQ(list(c.list).currentIndex(), -1) << c.placeholder;
        EXPECT_EQ(Text(list(c.list).placeholderText()), c.placeholder);
        // A hidden list cannot take focus, so only the kept-value checks apply to it.
        if (IsHidden(c.list))
            continue;
        choose(c.list, Qt::Key_Home);
        // Home picks entry 0, and its value must replace the odd one.
        EXPECT_EQ(OptListValue(c.list, plug), OptEntryValue(c.list, 0)) << c.placeholder;
    }
}

TEST_F(OptFeaturesEditor, ShowingReplacesOnlyWhatItIsDefinedToReplace) {
    const struct {
        const char* name;
        // set prepares the plug, and expect applies to a copy the replacements opening is defined
        // to make; every other byte must stay equal. Key code 15 becomes 0 only while alerts are
        // locked, and 255 is kept.
        std::function<void(CodePlug&, CompanionSettings&)> set, expect;
    } cases[] = {
        {"TOT warning 0 shows 5", [](auto& p, auto&) { p.Options.TotWarningTime = 0; },
         [](auto& p, auto&) { p.Options.TotWarningTime = 5; }},
        {"TOT warning 4 shows 5", [](auto& p, auto&) { p.Options.TotWarningTime = 4; },
         [](auto& p, auto&) { p.Options.TotWarningTime = 5; }},
        {"VOX level 0 shows 1", [](auto& p, auto&) { p.Options.VoxLevel = 0; },
         [](auto& p, auto&) { p.Options.VoxLevel = 1; }},
        {"call response 7 shows Off", [](auto& p, auto&) { p.Options.CallResponse = 7; },
         [](auto& p, auto&) { p.Options.CallResponse = 0; }},
        {"mic noise reduction 5", [](auto& p, auto&) { p.Options.MicNoiseReduction = 5; },
         [](auto& p, auto&) { p.Options.MicNoiseReduction = 0; }},
        {"PTT ID timing 7", [](auto& p, auto&) { p.Options.PttIdTiming = 7; },
         [](auto& p, auto&) { p.Options.PttIdTiming = 0; }},
        {"alert locked",
         [](auto& p, auto& c) {
             c.AlertAllowed = 0;
             p.Keys.Key = {15, 1, 15, 255};
         },
         [](auto& p, auto&) {
             p.Keys.Key = {0, 1, 0, 255};
         }},
        {"alert allowed",
         [](auto& p, auto&) {
             p.Keys.Key = {15, 1, 15, 255};
         },
         [](auto&, auto&) {}},
    };
    for (const auto& c : cases) {
        // Each case starts again from the ready plug and a fresh companion.
        plug = test::RadioReadyPlug();
        companion = {1, 1, 0};
        c.set(plug, companion);
        CodePlug expected = plug;
        CompanionSettings expectedCompanion = companion;
        c.expect(expected, expectedCompanion);
        open();
        EXPECT_EQ(SerializeCodePlug(plug), SerializeCodePlug(expected)) << c.name;
        EXPECT_EQ(companion, expectedCompanion) << c.name;
    }
}

TEST_F(OptFeaturesEditor, EachKindOfControlStoresTheUsersChoice) {
    plug = test::RadioReadyPlug();
    plug.Options.VoxFunction = 1;
    open();
    const struct {
        OptList list;
        Qt::Key key;
        // End on the TOT list stores 40, and Home stores 0. Home on VOX level stores 1, because
        // its first entry stands for 1. End on VOX delay stores 27.
        int16_t stored;
    } choices[] = {
        {OptList::TimeOutTimer, Qt::Key_End, 40},   {OptList::TimeOutTimer, Qt::Key_Home, 0},
        {OptList::TotWarningTime, Qt::Key_End, 10}, {OptList::SquelchLevel, Qt::Key_Down, 5},
        {OptList::VoicePrompt, Qt::Key_End, 2},     {OptList::BatterySave, Qt::Key_End, 3},
        {OptList::VoxLevel, Qt::Key_Home, 1},       {OptList::VoxDelayTime, Qt::Key_End, 27},
        {OptList::VoxDelayTime, Qt::Key_Home, 0},
    };
    for (const auto& c : choices) {
        choose(c.list, c.key);
        EXPECT_EQ(OptListValue(c.list, plug), c.stored) << Text(list(c.list).currentText());
    }
    // A click must flip the stored state, and a second click must restore it.
    for (const OptCheck b : {OptCheck::CancelOperation, OptCheck::Beep, OptCheck::ResetAllowed,
                             OptCheck::FunctionLocked}) {
        const bool before = OptCheckState(b, plug, companion);
        box(b).click();
        EXPECT_NE(OptCheckState(b, plug, companion), before) << StoreId(b);
        box(b).click();
        EXPECT_EQ(OptCheckState(b, plug, companion), before) << StoreId(b);
    }
    text(OptText::EndOfTx).setFocus();
    QTest::keyClicks(&text(OptText::EndOfTx), "0123456789ABCDEFX");
    // Sixteen hex digits are kept, and the trailing X is not stored.
    EXPECT_EQ(plug.Options.EndOfTxCode.value(), "0123456789ABCDEF");
}

TEST_F(OptFeaturesEditor, VoxControlsFollowTheVoxFunctionBox) {
    plug.Options.VoxFunction = 0;
    plug.Options.VoxLevel = 7;
    plug.Options.VoxDelayTime = 17;
    plug.Options.CancelOperation = 1;
    open();
    // The record is taken with VOX off and before any click.
    const auto record = doc.record();
    QWidget* voxControls[] = {&list(OptList::VoxLevel), &list(OptList::VoxDelayTime),
                              &box(OptCheck::CancelOperation), &box(OptCheck::VoxProceedTone)};
    // The dependent controls are disabled yet still show the stored 7, 17 as 2.0, and the checked
    // box.
    for (QWidget* w : voxControls)
        EXPECT_FALSE(w->isEnabled()) << Text(w->objectName());
    EXPECT_EQ(Text(list(OptList::VoxLevel).currentText()), "7");
    EXPECT_EQ(Text(list(OptList::VoxDelayTime).currentText()), "2.0");
    EXPECT_TRUE(box(OptCheck::CancelOperation).isChecked());

    QCheckBox& voxFunction = box(OptCheck::VoxFunction);
    // The mouse clicks at the check box's left edge, halfway down, as a pointer would.
    QTest::mouseClick(&voxFunction, Qt::LeftButton, {}, QPoint(4, voxFunction.height() / 2));
    for (QWidget* w : voxControls)
        EXPECT_TRUE(w->isEnabled()) << Text(w->objectName());
    // Only VoxFunction may differ from the record taken before the click.
    CodePlug expected = DeserializeCodePlug(record);
    expected.Options.VoxFunction = 1;
    EXPECT_EQ(plug, expected);

    // Space toggles it back off and disables the VOX lists again.
    QTest::keyClick(&voxFunction, Qt::Key_Space);
    EXPECT_EQ(plug.Options.VoxFunction, 0);
    EXPECT_FALSE(list(OptList::VoxLevel).isEnabled());
}

TEST_F(OptFeaturesEditor, TheKeyboardGoesTopToBottomThroughTheVoxFrame) {
    plug.Options.VoxFunction = 1;
    open();
    std::vector<std::string> visited;
    // Fourteen steps cover the thirteen focus stops and the wrap back to Combo1_0.
    for (std::size_t i = 0; i < 14; ++i) {
        QWidget* focus = QApplication::focusWidget();
        visited.push_back(Text(focus->objectName()));
        // Enter moves on from a list as Tab does.
        QTest::keyClick(focus,
                        qobject_cast<QComboBox*>(focus) && i % 2 ? Qt::Key_Return : Qt::Key_Tab);
    }
    const std::vector<std::string> expected = {
        "Combo1_0", "Combo1_1", "Combo1_2", "Combo1_3", "Combo1_4", "Combo1_5",     "Combo1_6",
        "Check1_0", "Combo1_7", "Combo1_8", "Check1_1", "Check1_2", "CommandClose", "Combo1_0"};
    EXPECT_EQ(visited, expected);
    // Enter on a list must move focus, not close the window.
    EXPECT_TRUE(editor->isVisible());
}

// Band extension re-clamps the TX frequencies when the user changes it, never when the
// window merely shows it.
TEST_F(OptFeaturesEditor, BandExtensionReclampsOnlyOnTheUsersChange) {
    doc.read(test::UnusualRadioPlug(), test::kUnusualCompanion);
    open();
    EXPECT_EQ(plug.Channels[1].TxFrequency.value(), "49000000");
    // Unchecking stores 0 and re-clamps channel 1 from 49000000 to 48000000. Channel 0's FFFFFFFF
    // stays as it was.
    box(OptCheck::BandExtension).click();
    EXPECT_EQ(companion.BandExtension, 0);
    EXPECT_EQ(plug.Channels[1].TxFrequency.value(), "48000000");
    EXPECT_EQ(plug.Channels[0].TxFrequency.value(), "FFFFFFFF");
}

} // namespace
} // namespace orvik
