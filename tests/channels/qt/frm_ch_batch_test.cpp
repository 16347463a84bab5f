/*
 * Tests the batch channel edit dialog and its menu entry in the main window. The BatchDialog
 * fixture starts a test app, which writes the batch item file, and reads that file back as bytes
 * to compare with the default items. Each of the dialog's item check boxes (Check2_n) maps to a
 * batch item. Ticking one rewrites the file and the settings at once and shows or hides that
 * item's controls. The main-window tests run against a virtual radio: they read a document, make
 * the hidden menu items visible, trigger them, and check a batch applied in the modal dialog in
 * the open grid and through undo and redo.
 */
#include "channels/qt/frm_ch_batch.h"
#include "channels/qt/frm_comm_ch_info.h"
#include "codeplug/codeplug_layout.h"
#include "editors/qt/frm_fleet_sync.h"
#include "platform/file_io.h"
#include "shell/qt/frm_main.h"
#include "support/plug_files.h"
#include "support/qt/grid_cells.h"
#include "support/qt/main_window_on_radio.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::Child;
using test::Text;

// Item check boxes are named Check2_ followed by the box number.
QCheckBox& itemBox(QWidget& w, int box) {
    return Child<QCheckBox>(w, QStringLiteral("Check2_%1").arg(box).toLatin1());
}

// Selects the whole box first, so the typed text replaces what was there, as when a user retypes a
// value.
void typeInto(QLineEdit& box, const char* text) {
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, text);
}

struct BatchDialog : ::testing::Test {
    test::TestApp app;
    // start() makes the program write the batch file before each test.
    void SetUp() override { app.start(); }
    // The optional result is dereferenced without a check, so the file must exist whenever this is
    // called.
    std::vector<uint8_t> fileBytes() { return *test::FileBytes(app.ctx.folder / kBatchFileName); }
    static std::vector<uint8_t> defaults() {
        const BatchItems items = DefaultBatchItems();
        // Copies the default items into a byte vector so they compare directly with the file.
        return {items.begin(), items.end()};
    }
};

TEST_F(BatchDialog, StartUpWritesTheDefaultsAndTheDialogShowsTheirItems) {
    EXPECT_EQ(fileBytes(), defaults());
    FrmCHBatch dialog(app.ctx);
    dialog.show();
    for (int box = 0; box < kBatchCheckBoxes; ++box) {
        // Not every box has an item. A negative item number means the box stands for none, and
        // such a box, like an item that is not offered, must be hidden and unticked.
        const int item = ItemOfCheckBox(box);
        const bool offered = item >= 0 && IsItemOffered(item);
        EXPECT_EQ(!itemBox(dialog, box).isHidden(), offered) << box;
        EXPECT_EQ(itemBox(dialog, box).isChecked(), offered) << box;
    }
    EXPECT_EQ(Text(Child<QLineEdit>(dialog, "Text2_0").text()), "400.00000");
    EXPECT_EQ(Text(Child<QLineEdit>(dialog, "Text2_2").text()), "0.00000");
    EXPECT_TRUE(Child<QCheckBox>(dialog, "Check3_2").isChecked());
    // The range box stays disabled while the all-channels option is chosen; Option1_1 in the next
    // test enables it.
    EXPECT_FALSE(Child<QLineEdit>(dialog, "Text1_0").isEnabled()) << "all channels";
    EXPECT_FALSE(Child<QComboBox>(dialog, "Combo1_1").isEnabled()) << "encode as decode";
    EXPECT_EQ(Child<QComboBox>(dialog, "Combo1_0").count(), 283);
}

TEST_F(BatchDialog, TickingAnItemRewritesTheFileAndShowsItsControls) {
    FrmCHBatch dialog(app.ctx);
    dialog.show();
    // CommandFun switches to the item check boxes. The second click below returns to the value
    // controls, where the TX box is now hidden.
    Child<QPushButton>(dialog, "CommandFun").click();
    itemBox(dialog, 1).click(); // TX frequency off
    // Unticking writes through at once: both the file byte and the settings hold 0 for that item.
    EXPECT_EQ(fileBytes()[kItemTx], 0);
    EXPECT_EQ(app.ctx.settings.BatchEditItems[kItemTx], 0);
    Child<QPushButton>(dialog, "CommandFun").click();
    EXPECT_FALSE(Child<QLineEdit>(dialog, "Text2_2").isVisibleTo(&dialog));
    EXPECT_TRUE(Child<QLineEdit>(dialog, "Text2_0").isVisibleTo(&dialog));

    Child<QPushButton>(dialog, "CommandSelNone").click();
    // Select none clears every one of the 20 item bytes and hides their controls.
    EXPECT_EQ(fileBytes(), std::vector<uint8_t>(20, 0));
    EXPECT_FALSE(Child<QComboBox>(dialog, "Combo1_2").isVisibleTo(&dialog));
    Child<QPushButton>(dialog, "CommandSelAll").click();
    // Select all restores exactly the defaults, so boxes for items that are not offered stay
    // unticked.
    EXPECT_EQ(fileBytes(), defaults()) << "hidden items are never ticked";
}

TEST_F(BatchDialog, InputRulesOfTheBoxes) {
    FrmCHBatch dialog(app.ctx);
    ASSERT_TRUE(test::ShowActive(dialog));
    // Option1_1 selects a channel range, which enables the From box.
    Child<QRadioButton>(dialog, "Option1_1").click();
    auto& from = Child<QLineEdit>(dialog, "Text1_0");
    EXPECT_TRUE(from.isEnabled());
    // The range is clamped to the positions there are: 20 becomes 16 and 0 becomes 1.
    typeInto(from, "20");
    EXPECT_EQ(Text(from.text()), "16");
    typeInto(from, "0");
    EXPECT_EQ(Text(from.text()), "1");
    const struct {
        const char *box, *typed, *shown;
    } cases[] = {
        {"Text2_0", "999", "480.00000"}, {"Text2_0", "43a5.1", "435.10000"},
        {"Text2_1", "2000", "1000"},     {"Text2_1", "12.50", "12.5"},
        {"Text2_5", "x7", "7"},          {"Text2_5", "123", "12"},
    };
    // Each box is judged after Tab leaves it. Frequencies are clamped to 480 and filled to five
    // decimals, and non-digits are dropped, so 43a5.1 reads as 435.1. Text2_1 caps at 1000 and
    // loses trailing zeros. Text2_5 drops letters and keeps at most two digits.
    for (const auto& c : cases) {
        auto& box = Child<QLineEdit>(dialog, c.box);
        typeInto(box, c.typed);
        QTest::keyClick(&box, Qt::Key_Tab);
        EXPECT_EQ(Text(box.text()), c.shown) << c.box << " " << c.typed;
    }
    auto& talkAround = Child<QCheckBox>(dialog, "Check1_3");
    auto& reverse = Child<QCheckBox>(dialog, "Check1_4");
    // Ticking reverse after talk-around unticks talk-around, and ticking talk-around again unticks
    // reverse; no prompt is shown along the way.
    talkAround.click();
    reverse.click();
    EXPECT_FALSE(talkAround.isChecked());
    talkAround.click();
    EXPECT_FALSE(reverse.isChecked());
    EXPECT_TRUE(app.prompter.shown.empty());
}

TEST_F(BatchDialog, OpeningLeavesTheDocumentAndTheFileAlone) {
    // A radio-ready plug gives the dialog a document it could change.
    app.ctx.doc.working = test::RadioReadyPlug();
    const auto before = SerializeCodePlug(app.ctx.doc.working);
    const auto file = fileBytes();
    {
        FrmCHBatch dialog(app.ctx);
        ASSERT_TRUE(test::ShowActive(dialog));
        // Toggling the item view twice and closing must write neither the document nor the batch
        // file.
        Child<QPushButton>(dialog, "CommandFun").click();
        Child<QPushButton>(dialog, "CommandFun").click();
        Child<QPushButton>(dialog, "CommandClose").click();
    }
    EXPECT_EQ(SerializeCodePlug(app.ctx.doc.working), before);
    EXPECT_EQ(fileBytes(), file);
}

TEST_F(BatchDialog, CaptionsInBothLanguages) {
    const struct {
        int language;
        const char *file, *title, *fun, *apply, *call1;
    } cases[] = {
        {kEnglish, "english.ini", "Batch Channel Edit", "Edit &Items", "&Apply", "Call 1"},
        {kChinese, "chinese.ini", "批信道编辑", "编辑项目(&I)", "应用(&A)", "呼叫 1"},
    };
    for (const auto& c : cases) {
        // Both the language index and its file are set before the dialog is built, so the captions
        // come from that language, and every tone list entry has text.
        app.ctx.lang.LanguageIndex = c.language;
        app.ctx.lang.LanguageFile = c.file;
        FrmCHBatch dialog(app.ctx);
        EXPECT_EQ(Text(dialog.windowTitle()), c.title);
        EXPECT_EQ(Text(Child<QPushButton>(dialog, "CommandFun").text()), c.fun);
        EXPECT_EQ(Text(Child<QPushButton>(dialog, "CommandApply").text()), c.apply);
        EXPECT_EQ(Text(itemBox(dialog, 12).text()), c.call1);
        EXPECT_FALSE(Child<QComboBox>(dialog, "Combo1_0").itemText(0).isEmpty());
    }
}

// The program on the virtual radio: the hidden menu items open both windows once shown,
// and a batch applied to the document just read shows in the open grid.
struct MainWindowBatch : ::testing::Test, test::MainWindowOnRadio {};

TEST_F(MainWindowBatch, ApplyOnADocumentReadFromTheRadioRedrawsTheGrid) {
    item("mnuReadFromRadio").trigger();
    // Waits up to ten seconds for the engine's status kind to return to 0 after the read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->engine().status().kind == 0; }, 10000));
    ASSERT_EQ(app.ctx.doc.working.ChannelCount, 4);
    auto* grid = dynamic_cast<frmCommChInfo*>(editor("frmCommChInfo"));
    ASSERT_NE(grid, nullptr);

    // The batch item is hidden by default; making it visible lets trigger() open the dialog.
    item("MnuBatch").setVisible(true);
    // The dialog is modal, so trigger() below blocks. This queued callback runs inside the
    // dialog's event loop to fill it in, apply and close it.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<FrmCHBatch*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        typeInto(Child<QLineEdit>(*dialog, "Text2_0"), "440");
        typeInto(Child<QLineEdit>(*dialog, "Text2_1"), "25");
        Child<QComboBox>(*dialog, "Combo1_2").setCurrentIndex(0); // Low
        Child<QPushButton>(*dialog, "CommandApply").click();
        EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open after Apply";
        Child<QPushButton>(*dialog, "CommandClose").click();
    });
    item("MnuBatch").trigger();

    // The batch reached all 16 positions, creating the 12 channels that were missing.
    EXPECT_EQ(app.ctx.doc.working.ChannelCount, 16);
    auto& cells = *grid->grid();
    EXPECT_EQ(test::GridCell(cells, 1, 1), "440.00000");
    // Row 16 is 440 + 15 × 0.025 = 440.375 MHz, one 25 kHz step per position after row 1; column 2
    // holds the same value as column 1.
    EXPECT_EQ(test::GridCell(cells, 16, 1), "440.37500");
    EXPECT_EQ(test::GridCell(cells, 16, 2), "440.37500");
    EXPECT_EQ(test::GridCell(cells, 4, 5), "Low");

    // The whole batch is one step, and the open grid shows what undo and redo put back.
    EXPECT_EQ(test::Text(item("mnuUndo").text()), "&Undo Batch Channel Edit");
    // Undo puts back the four channels read from the radio and empties row 16 of the grid; redo
    // fills it again.
    item("mnuUndo").trigger();
    EXPECT_EQ(app.ctx.doc.working.ChannelCount, 4);
    EXPECT_EQ(test::GridCell(cells, 16, 1), "");
    EXPECT_NE(test::GridCell(cells, 4, 5), "Low");
    item("mnuRedo").trigger();
    EXPECT_EQ(test::GridCell(cells, 16, 1), "440.37500");
}

TEST_F(MainWindowBatch, HiddenItemsOpenTheirWindowsWhenShown) {
    // Both items start hidden when the window opens.
    EXPECT_FALSE(item("MnuBatch").isVisible());
    EXPECT_FALSE(item("mnuFleetSync").isVisible());
    const auto before = SerializeCodePlug(app.ctx.doc.working);
    item("mnuFleetSync").setVisible(true);
    item("mnuFleetSync").trigger();
    EXPECT_NE(dynamic_cast<FrmFleetSync*>(editor("FrmFleetSync")), nullptr);
    bool opened = false;
    // The batch dialog is modal, so the check and the close run from a queued callback inside its
    // loop.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        opened = modal && modal->objectName() == QLatin1String("FrmCHBatch");
        if (modal)
            modal->close();
    });
    item("MnuBatch").trigger();
    EXPECT_TRUE(opened);
    // Opening both windows leaves the document unchanged.
    EXPECT_EQ(SerializeCodePlug(app.ctx.doc.working), before);
}

} // namespace
} // namespace orvik
