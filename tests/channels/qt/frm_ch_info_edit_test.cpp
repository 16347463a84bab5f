/*
 * Tests the channel detail editor on its own and beside the grid in the main window. The
 * DetailEditor fixture adds channels through AppendChannel and opens one editor on a chosen row.
 * It drives the editor's controls as a user would: picking list entries with the keyboard, typing
 * and pressing Enter, and toggling check boxes with Space. Each test then compares the channel
 * records, or their serialized bytes, with what the edit should store, and checks that stored
 * values no entry stands for survive viewing untouched. Changes made outside the editor reach it
 * through history.announce(), which the tests call to make the editor refresh.
 */
#include "channels/qt/frm_ch_info_edit.h"

#include "channels/channel_ops.h"
#include "channels/qt/frm_comm_ch_info.h"
#include "codeplug/codeplug_layout.h"
#include "link/qt/qt_serial_port.h"
#include "shell/qt/frm_main.h"
#include "shell/qt/standard_editors.h"
#include "support/qt/grid_cells.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::Child;
using test::Text;

struct DetailEditor : ::testing::Test {
    test::TestApp app{false};
    std::unique_ptr<FrmCHInfoEdit> editor;

    // The working document that the editor reads and writes.
    CodePlug& plug() { return app.ctx.doc.working; }
    // A channel as a user creates it, with a TX frequency of its own.
    ChannelRecord& add(int number, const char* rx = "435.12500") {
        // Returns the record FindChannel finds after the append, so the channel must exist at that
        // number.
        AppendChannel(app.ctx, number, rx);
        return *FindChannel(app.ctx, number);
    }
    ChannelRecord& channel(int number) { return *FindChannel(app.ctx, number); }
    void open(int row = 1) {
        app.ctx.chan.CurrentRow = row;
        // Resetting first destroys the old editor before the new one is built, so two are never
        // alive at once.
        editor.reset(); // one detail editor at a time, as in the program
        editor = std::make_unique<FrmCHInfoEdit>(app.ctx);
        ASSERT_TRUE(test::ShowActive(*editor));
    }
    QComboBox& list(int i) { return Child<QComboBox>(*editor, name("Combo2_", i)); }
    // There are only two frequency boxes: 1 is the RX box Text1, and any other number is the TX
    // box Text2.
    QLineEdit& box(int i) { return Child<QLineEdit>(*editor, i == 1 ? "Text1" : "Text2"); }
    QCheckBox& check(int i) { return Child<QCheckBox>(*editor, name("Check1_", i)); }
    QComboBox& selector() { return Child<QComboBox>(*editor, "Combo1"); }
    QWidget* focused() { return QApplication::focusWidget(); }

    // Opens the list and picks the entry with the keyboard, as a user would.
    static void choose(QComboBox& box, const char* entry) {
        // Fails the test at once if the entry is not in the list.
        const int index = box.findText(QString::fromUtf8(entry));
        ASSERT_GE(index, 0) << entry;
        box.setFocus();
        box.showPopup();
        // Moves the popup's current index and presses Return, so the pick goes through the list's
        // own keyboard selection as a user's pick would.
        box.view()->setCurrentIndex(box.model()->index(index, 0));
        QTest::keyClick(box.view(), Qt::Key_Return);
    }
    static void type(QWidget& control, const char* text) {
        control.setFocus();
        // A line edit is selected directly. Any other control is taken to be an editable combo
        // box, and its line edit is selected instead.
        if (auto* line = qobject_cast<QLineEdit*>(&control))
            line->selectAll();
        else
            static_cast<QComboBox&>(control).lineEdit()->selectAll();
        QTest::keyClicks(&control, text);
    }

  private:
    std::string names_;
    // The built name is kept in a member, so the returned pointer stays valid until the next call.
    const char* name(const char* prefix, int i) {
        names_ = prefix + std::to_string(i);
        return names_.c_str();
    }
};

TEST_F(DetailEditor, ViewingAndSteppingThroughEveryChannelLeavesTheRecordByteIdentical) {
    // Channel 1 holds values the lists cannot show as a selection, and each one must survive.
    auto& odd = add(1);
    odd.OptSignal = 2;   // FleetSync, which the list does not offer
    odd.BusyLockout = 2; // Repeater, offered only with a decode tone
    odd.SpUnmute = 1;    // "+ Opt.Sig." under no option signalling
    odd.PttId = 7;       // beyond the list
    // These fields are also stored as given; the byte comparison at the end shows the editor keeps
    // them.
    odd.TxPower = 2;
    odd.ChannelSpacing = 5;
    odd.CallRelation = 4;
    odd.Call1 = 20;
    odd.AutodialMemory = 9;
    odd.ScanAdd = 2;
    auto& receiveOnly = add(2);
    // Channel 2 is receive-only.
    receiveOnly.TxFrequency.set("FFFFFFFF");
    receiveOnly.Reverse = 1; // kept from a file although there is no TX to reverse
    receiveOnly.TalkAround = 1;
    receiveOnly.BusyLockout = 3;
    receiveOnly.SpUnmute = 2;
    auto& foreign = add(3);
    foreign.RxFrequency.set("14000000"); // outside this document's band
    foreign.TxFrequency.set("49000000");
    foreign.RxTone.set("0008"); // a radio's code for 88.5 without its family byte
    foreign.TxTone.set("8297");
    // Serialized bytes taken before any viewing; the document must end with exactly these bytes.
    const auto before = SerializeCodePlug(plug());

    open(1);
    // OptSignal 2 is not offered, so nothing is selected and its name shows as the placeholder.
    EXPECT_EQ(list(2).currentIndex(), -1);
    EXPECT_EQ(Text(list(2).placeholderText()), "FleetSync");
    EXPECT_EQ(Text(list(6).placeholderText()), "Repeater");
    EXPECT_EQ(list(3).currentIndex(), 1) << "FleetSync is option signalling too";
    // PttId 7 lies beyond the list, so there is neither a selection nor a placeholder.
    EXPECT_EQ(list(7).currentIndex(), -1);
    EXPECT_EQ(Text(list(7).placeholderText()), "");
    // ScanAdd 2 is neither on nor off, so the scan box shows as partly checked.
    EXPECT_EQ(check(0).checkState(), Qt::PartiallyChecked);
    // On the receive-only channel, BusyLockout 3 and SpUnmute 2 show by name, and the reverse box
    // is unticked and disabled although the record holds Reverse 1.
    choose(selector(), "2");
    EXPECT_EQ(Text(list(3).placeholderText()), "Carrier or Opt.Sig");
    EXPECT_EQ(Text(list(6).placeholderText()), "Option Signalling");
    EXPECT_FALSE(check(1).isChecked());
    EXPECT_FALSE(check(1).isEnabled());

    // Visits each position, including the empty position 4, and presses Enter until focus reaches
    // Close, at most 20 times, so Enter passes through every control.
    for (const char* position : {"1", "2", "3", "4"}) {
        choose(selector(), position);
        selector().setFocus();
        for (int step = 0; step < 20 && focused() != &Child<QPushButton>(*editor, "CommandClose");
             ++step)
            QTest::keyClick(focused(), Qt::Key_Return);
    }
    // Focus is now on Close, so this Enter closes the window.
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_FALSE(editor->isVisible()) << "Enter on Close closes";
    editor.reset();
    // The byte comparison shows that no control wrote back a value it only displayed.
    EXPECT_EQ(SerializeCodePlug(plug()), before);
    // The streamed message, and so front(), is evaluated only when the list is not empty.
    EXPECT_TRUE(app.prompter.shown.empty()) << app.prompter.shown.front();
}

TEST_F(DetailEditor, EachKindOfControlStoresTheUsersChoice) {
    using Set = void (*)(ChannelRecord&);
    const struct {
        const char* control;
        const char* entry; // picked from the list, or typed and followed by Enter
        bool typed;
        Set expected;
    } cases[] = {
        {"Combo2_2", "DTMF", false, [](ChannelRecord& r) { r.OptSignal = 1; }},
        {"Combo2_4", "Low", false, [](ChannelRecord& r) { r.TxPower = 0; }},
        {"Combo2_5", "12.5K(Narrow)", false, [](ChannelRecord& r) { r.ChannelSpacing = 0; }},
        {"Combo2_6", "Carrier", false, [](ChannelRecord& r) { r.BusyLockout = 1; }},
        {"Combo2_7", "Both", false, [](ChannelRecord& r) { r.PttId = 3; }},
        {"Combo2_9", "Or", false, [](ChannelRecord& r) { r.CallRelation = 1; }},
        {"Combo2_10", "5", false, [](ChannelRecord& r) { r.Call1 = 5; }},
        {"Combo2_11", "16", false, [](ChannelRecord& r) { r.Call2 = 16; }},
        // The decode tone is copied to an encode of "None".
        {"Combo2_0", "D023N", false,
         [](ChannelRecord& r) {
             r.RxTone.set("0201");
             r.TxTone.set("0201");
         }},
        {"Combo2_1", "88.5", false,
         [](ChannelRecord& r) {
             r.TxTone.set("0108");
             r.RxTone.set("0108");
         }},
        {"Combo2_0", "100", true,
         [](ChannelRecord& r) {
             r.RxTone.set("83E8");
             r.TxTone.set("83E8");
         }},
        {"Text1", "440.5", true, [](ChannelRecord& r) { r.RxFrequency.set("44050000"); }},
        {"Text2", "441", true,
         [](ChannelRecord& r) {
             r.TxFrequency.set("44100000");
             // Typing a TX frequency also clears TxUnset.
             r.TxUnset = 0;
         }},
    };
    // Each case adds a fresh channel 1, applies its edit to a copy as the expectation, opens the
    // editor on it, and removes the channel at the end.
    for (const auto& c : cases) {
        add(1);
        ChannelRecord expected = channel(1);
        c.expected(expected);
        open(1);
        if (c.typed) {
            auto& control = Child<QWidget>(*editor, c.control);
            type(control, c.entry);
            QTest::keyClick(&control, Qt::Key_Return);
        } else {
            choose(Child<QComboBox>(*editor, c.control), c.entry);
        }
        EXPECT_EQ(channel(1), expected) << c.control << ' ' << c.entry;
        RemoveChannelAt(app.ctx, 1);
    }

    add(1);
    open(1);
    // Space toggles ScanAdd between 0 and 1, and each toggle is stored at once.
    check(0).setFocus();
    QTest::keyClick(&check(0), Qt::Key_Space);
    EXPECT_EQ(channel(1).ScanAdd, 0);
    QTest::keyClick(&check(0), Qt::Key_Space);
    EXPECT_EQ(channel(1).ScanAdd, 1);
}

TEST_F(DetailEditor, AnEmptyPositionTakesOnlyAnRxFrequencyWhichCreatesTheChannel) {
    add(1);
    // Position 3 has no channel.
    open(3);
    EXPECT_EQ(Text(selector().currentText()), "3");
    EXPECT_FALSE(box(2).isEnabled());
    // While the position is empty, only the RX box is usable.
    for (int i = 0; i < 12; ++i)
        EXPECT_FALSE(list(i).isEnabled()) << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(check(i).isEnabled()) << i;

    // Entering an RX creates channel 3 with the RX copied into TX, marked by TxUnset 1. The new
    // channel has no tone, High power, 25K spacing and scan on, and focus moves to the TX box,
    // which shows the same frequency.
    type(box(1), "435.125");
    QTest::keyClick(&box(1), Qt::Key_Return);
    ASSERT_NE(FindChannel(app.ctx, 3), nullptr);
    const ChannelRecord& created = channel(3);
    EXPECT_EQ(created.RxFrequency.value(), "43512500");
    EXPECT_EQ(created.TxFrequency.value(), "43512500");
    EXPECT_EQ(created.TxUnset, 1);
    EXPECT_EQ(focused(), &box(2));
    EXPECT_EQ(Text(box(2).text()), "435.12500");
    EXPECT_EQ(Text(list(0).currentText()), "None");
    EXPECT_EQ(Text(list(4).currentText()), "High");
    EXPECT_EQ(Text(list(5).currentText()), "25K(Wide)");
    EXPECT_TRUE(check(0).isChecked());
}

TEST_F(DetailEditor, TxTakesTheRxFrequencyOnlyRightAfterItWasEntered) {
    add(1).TxFrequency.set("FFFFFFFF");
    open(1);
    box(1).setFocus();
    // Enter with the RX unchanged is no RX entry, so the TX box stays empty, and Enter there
    // stores nothing.
    QTest::keyClick(&box(1), Qt::Key_Return);
    EXPECT_EQ(focused(), &box(2));
    EXPECT_EQ(Text(box(2).text()), "");
    QTest::keyClick(&box(2), Qt::Key_Return);
    EXPECT_EQ(channel(1).TxFrequency.value(), "FFFFFFFF") << "stepping through stores nothing";

    // A typed RX fills the TX box once; Enter on TX then stores it and clears TxUnset.
    type(box(1), "436");
    QTest::keyClick(&box(1), Qt::Key_Return);
    EXPECT_EQ(focused(), &box(2));
    EXPECT_EQ(Text(box(2).text()), "436.00000");
    // Runs queued events so the select-on-entry has happened before the selection is checked.
    QApplication::processEvents();
    EXPECT_EQ(Text(box(2).selectedText()), "436.00000") << "a box is selected whole on entry";
    QTest::keyClick(&box(2), Qt::Key_Return);
    EXPECT_EQ(channel(1).TxFrequency.value(), "43600000");
    EXPECT_EQ(channel(1).TxUnset, 0);
}

TEST_F(DetailEditor, ClearingTxBlanksEncodeAndClearsReverse) {
    auto& rec = add(1);
    rec.TxTone.set("0108");
    rec.Reverse = 1;
    open(1);
    EXPECT_TRUE(check(1).isChecked());
    // type() with an empty text only selects everything; Backspace then deletes it and Enter
    // stores an empty TX.
    type(box(2), "");
    QTest::keyClick(&box(2), Qt::Key_Backspace);
    QTest::keyClick(&box(2), Qt::Key_Return);
    // An empty TX is stored as FFFFFFFF. It also blanks the encode tone to FFFF and clears
    // Reverse, and both of their controls are disabled.
    EXPECT_EQ(channel(1).TxFrequency.value(), "FFFFFFFF");
    EXPECT_EQ(channel(1).TxTone.value(), "FFFF");
    EXPECT_EQ(channel(1).Reverse, 0);
    EXPECT_FALSE(list(1).isEnabled());
    EXPECT_EQ(Text(list(1).currentText()), "");
    EXPECT_FALSE(check(1).isEnabled());
    EXPECT_FALSE(check(1).isChecked());
}

TEST_F(DetailEditor, ReverseAndTalkAroundExcludeEachOther) {
    add(1);
    open(1);
    const struct {
        int box;
        int16_t reverse, talkAround;
    } steps[] = {{2, 0, 1}, {1, 1, 0}, {2, 0, 1}, {2, 0, 0}};
    for (const auto& s : steps) {
        check(s.box).setFocus();
        QTest::keyClick(&check(s.box), Qt::Key_Space);
        EXPECT_EQ(channel(1).Reverse, s.reverse) << s.box;
        EXPECT_EQ(channel(1).TalkAround, s.talkAround) << s.box;
        EXPECT_EQ(check(1).isChecked(), s.reverse == 1);
        EXPECT_EQ(check(2).isChecked(), s.talkAround == 1);
    }
}

TEST_F(DetailEditor, OptionSignallingRebuildsSpUnmuteAndItsNoneResetsIt) {
    auto& rec = add(1);
    rec.RxTone.set("0108");
    open(1);
    // Without option signalling, SpUnmute offers one entry.
    EXPECT_EQ(list(3).count(), 1);
    choose(list(2), "DTMF");
    ASSERT_EQ(list(3).count(), 3);
    EXPECT_EQ(Text(list(3).itemText(0)), "QT/DQT");
    EXPECT_EQ(Text(list(3).itemText(1)), "QT/DQT + Opt.Sig.");
    EXPECT_EQ(list(6).count(), 3) << "Repeater is offered with a decode tone";

    // A change made straight in the record shows only after history.announce(); SpUnmute 2 then
    // selects the third entry.
    channel(1).SpUnmute = 2;
    app.ctx.history.announce();
    EXPECT_EQ(list(3).currentIndex(), 2);
    // Choosing None for option signalling shrinks SpUnmute back to one entry and resets the stored
    // value to 0.
    choose(list(2), "None");
    EXPECT_EQ(list(3).count(), 1);
    EXPECT_EQ(channel(1).SpUnmute, 0);
}

// Text still in a box reaches the document before a command reads it, or when the window
// is closed; a DCS name that is not in the list is no tone and changes nothing.
TEST_F(DetailEditor, TypedTextIsCommittedOnRequestAndOnClose) {
    const struct {
        const char* control;
        const char* typed;
        const char* rx;
        const char* rxTone;
        const char* shown; // what the control shows afterwards
    } cases[] = {
        {"Text1", "441", "44100000", "FFFF", "441.00000"},
        {"Combo2_0", "D023N", "43512500", "0201", "D023N"},
        {"Combo2_0", "D023NX", "43512500", "0201", "D023N"}, // cut to five characters
        {"Combo2_0", "D024N", "43512500", "FFFF", "None"},
        {"Combo2_0", "N", "43512500", "FFFF", "None"},
    };
    // Every case runs twice: once committed through CommitPendingEdit, and once by closing its MDI
    // frame.
    for (const bool byClose : {false, true}) {
        for (const auto& c : cases) {
            add(1);
            QMdiArea area;
            // The frame owns the window. With WA_DeleteOnClose set, closing the frame and then
            // sending DeferredDelete destroys both, which the QPointer confirms; the typed text
            // must be stored by then.
            auto* window = new FrmCHInfoEdit(app.ctx);
            QPointer<QMdiSubWindow> frame = area.addSubWindow(window);
            frame->setAttribute(Qt::WA_DeleteOnClose);
            ASSERT_TRUE(test::ShowActive(area));
            auto& control = Child<QWidget>(*window, c.control);
            type(control, c.typed);
            if (byClose) {
                frame->close();
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_TRUE(frame.isNull());
            } else {
                window->CommitPendingEdit();
                // D024N and N are no tones, so RxTone stays FFFF and the list falls back to None;
                // a typed frequency is shown with five decimals.
                const QString shown = qobject_cast<QLineEdit*>(&control)
                                          ? static_cast<QLineEdit&>(control).text()
                                          : static_cast<QComboBox&>(control).currentText();
                EXPECT_EQ(Text(shown), c.shown) << c.typed;
            }
            EXPECT_EQ(channel(1).RxFrequency.value(), c.rx) << c.typed << byClose;
            EXPECT_EQ(channel(1).RxTone.value(), c.rxTone) << c.typed << byClose;
            RemoveChannelAt(app.ctx, 1);
        }
    }
}

TEST_F(DetailEditor, BoxesTakeOnlyWhatTheyMayHoldAndNothingFromTheClipboard) {
    add(1);
    open(1);
    QApplication::clipboard()->setText("D023N");
    // Letters and the minus sign are dropped and only five decimals are kept, so 43a5.1-25678
    // becomes 435.12567.
    type(box(1), "43a5.1-25678");
    EXPECT_EQ(Text(box(1).text()), "435.12567");
    auto& decode = list(0);
    type(decode, "88");
    // Neither Ctrl+V nor a non-Latin character gets through, so only 88 and .5 reach the decode
    // list, and no context menu offers paste either.
    QTest::keyClick(&decode, Qt::Key_V, Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Press, &decode, Qt::Key_unknown, QString::fromUtf8("中"), {});
    QTest::keyClicks(&decode, ".5");
    EXPECT_EQ(Text(decode.currentText()), "88.5");
    EXPECT_EQ(decode.lineEdit()->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(box(2).contextMenuPolicy(), Qt::NoContextMenu);
}

TEST_F(DetailEditor, TheChannelSelectorChoosesTheRowAndTheRowChoosesIt) {
    add(1, "431.00000");
    add(5, "435.00000");
    open(1);
    EXPECT_EQ(Text(box(1).text()), "431.00000");
    // Choosing 5 in the selector moves the shared current row, and the boxes show channel 5.
    choose(selector(), "5");
    EXPECT_EQ(app.ctx.chan.CurrentRow, 5);
    EXPECT_EQ(Text(box(1).text()), "435.00000");

    // The grid moves on while an RX frequency is still being typed here: it is stored on
    // the channel it was typed for.
    type(box(1), "439");
    // Moving the row and announcing stores 439 on channel 5, where it was typed, before the editor
    // follows row 1.
    app.ctx.chan.CurrentRow = 1;
    app.ctx.history.announce();
    EXPECT_EQ(channel(5).RxFrequency.value(), "43900000");
    EXPECT_EQ(app.ctx.chan.CurrentRow, 1);
    EXPECT_EQ(Text(selector().currentText()), "1");
    EXPECT_EQ(Text(box(1).text()), "431.00000");

    // Channels made elsewhere (a paste, the batch editor) show once the table changed.
    RemoveChannelAt(app.ctx, 1);
    // With channel 1 removed elsewhere, the announce empties the RX box and disables TX for the
    // now empty position.
    app.ctx.history.announce();
    EXPECT_EQ(Text(box(1).text()), "");
    EXPECT_FALSE(box(2).isEnabled());
}

TEST_F(DetailEditor, CaptionsInBothLanguagesAndOnlyTheRadiosControlsShown) {
    const struct {
        int language;
        const char *title, *channel, *busy, *talkAround, *callOff;
    } cases[] = {
        {kEnglish, "Channel Edit", "Channel", "Busy Channel Lock-out", "Talk Around", "Off"},
        {kChinese, "信道编辑", "信道", "遇忙锁定", "脱网", "关"},
    };
    add(1);
    for (const auto& c : cases) {
        app.ctx.lang.LanguageIndex = c.language;
        open(1);
        EXPECT_EQ(Text(editor->windowTitle()), c.title);
        EXPECT_EQ(Text(Child<QLabel>(*editor, "Label1").text()), c.channel);
        EXPECT_EQ(Text(Child<QLabel>(*editor, "Label2_8").text()), c.busy);
        EXPECT_EQ(Text(check(2).text()), c.talkAround);
        EXPECT_EQ(Text(list(10).itemText(0)), c.callOff);
        // The help button stays hidden, and so do the four controls below.
        EXPECT_FALSE(Child<QPushButton>(*editor, "CommandHelp").isVisible());
        for (const char* hidden : {"Label2_5", "Combo2_3", "Label2_10", "Combo2_8"})
            EXPECT_FALSE(Child<QWidget>(*editor, hidden).isVisible()) << hidden;
        // Each label ends left of its control, and every list is wide enough to read.
        const QFontMetrics metrics(list(5).font());
        for (int i = 0; i < 12; ++i) {
            // Lists 3 and 8 are the hidden controls Combo2_3 and Combo2_8, so they are left out of
            // the layout checks.
            if (i == 3 || i == 8)
                continue;
            // List i pairs with the label Label2_(i+2).
            const auto& label = Child<QLabel>(*editor, ("Label2_" + std::to_string(i + 2)).c_str());
            EXPECT_LT(label.geometry().right(), list(i).geometry().left()) << i;
            EXPECT_GE(label.width(), label.sizeHint().width()) << i;
            EXPECT_GT(list(i).width(), metrics.horizontalAdvance(list(5).itemText(0))) << i;
        }
    }
}

// The detail editor beside the grid in the main window, as the program runs them.
struct DetailBesideGrid : ::testing::Test {
    test::TestApp app;
    QtSerialPort port;
    std::unique_ptr<frmMain> main;

    // Returns the first MDI subwindow whose widget is a T, or nullptr if there is none.
    template <class T> T* window() {
        for (QMdiSubWindow* sub : main->childArea()->subWindowList())
            if (auto* w = dynamic_cast<T*>(sub->widget()))
                return w;
        return nullptr;
    }
    std::string gridCell(int row, int column) {
        return test::GridCell(*window<frmCommChInfo>()->grid(), row, column);
    }
};

TEST_F(DetailBesideGrid, EachFollowsTheOther) {
    main = std::make_unique<frmMain>(
        app.ctx, port, [] { return std::vector<std::string>{}; }, StandardEditors());
    ASSERT_TRUE(test::ShowActive(*main));
    // Channels 1 to 3 at 431, 432 and 433 MHz.
    for (const int n : {1, 2, 3})
        AppendChannel(app.ctx, n, std::to_string(430 + n) + ".00000");
    auto* grid = window<frmCommChInfo>();
    ASSERT_NE(grid, nullptr);
    // The grid's edit button opens the detail editor as another subwindow of the same area.
    Child<QPushButton>(*grid, "CommandCHInfoEdit").click();
    auto* detail = window<FrmCHInfoEdit>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(Text(detail->objectName()), "FrmCHInfoEdit");

    // Moving the grid to row 2 makes the editor show channel 2.
    test::GridGoTo(*grid->grid(), 2, kColTxPower);
    EXPECT_EQ(Text(Child<QComboBox>(*detail, "Combo1").currentText()), "2");
    EXPECT_EQ(Text(Child<QLineEdit>(*detail, "Text1").text()), "432.00000");

    // A pick in the editor shows at once in the grid's cell for that channel.
    DetailEditor::choose(Child<QComboBox>(*detail, "Combo2_4"), "Low");
    EXPECT_EQ(gridCell(2, kColTxPower), "Low");

    // Choosing 3 in the editor moves the grid's cursor, the current row and the grid's title.
    DetailEditor::choose(Child<QComboBox>(*detail, "Combo1"), "3");
    EXPECT_EQ(test::GridAt(*grid->grid()).first, 3);
    EXPECT_EQ(app.ctx.chan.CurrentRow, 3);
    EXPECT_EQ(Text(grid->windowTitle()), "Channel Information[Channel - 3]");

    // Typed but not yet left: closing all windows stores it first.
    DetailEditor::type(Child<QLineEdit>(*detail, "Text1"), "439");
    // Close All stores the typed RX on channel 3 before the windows go.
    main->menuItem(QStringLiteral("mnuCloseAll"))->trigger();
    EXPECT_EQ(FindChannel(app.ctx, 3)->RxFrequency.value(), "43900000");
    EXPECT_TRUE(main->childArea()->subWindowList().isEmpty());
}

} // namespace
} // namespace orvik
