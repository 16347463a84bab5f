/*
 * Drives the fleet-sync editor through its widgets the way a user would and checks what lands in
 * the working document's FleetSync settings and fleet list. The fixture opens one editor at a time
 * over a started test app. choose() picks a combo entry through its popup, while enterCell(),
 * openBox() and typeInto() reach the grid's in-cell line edit and leave it with a key. Stored
 * values are read through the settings reference and the document, and shown values are read from
 * combo texts and grid cells. The expected numbers show the display mapping: a fleet shows as its
 * stored value plus 99, and an ID as its stored value plus 999.
 */
#include "codeplug/codeplug_layout.h"
#include "editors/qt/frm_fleet_sync.h"
#include "files/data_file.h"
#include "support/plug_files.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::Child;
using test::Text;

// Members initialize in declaration order, so app exists before settings binds to its working
// document.
struct FleetSyncEditor : ::testing::Test {
    test::TestApp app;
    std::unique_ptr<FrmFleetSync> editor;
    // This is a reference into the live working document. Assigning it before open() sets what the
    // editor loads, and reading it after an action shows what the editor stored.
    FleetSyncSettings& settings = app.ctx.doc.working.FleetSync;

    void SetUp() override { app.start(); }
    // The old editor is destroyed before the new one is built, so two windows are never open on
    // the same context.
    void open() {
        editor.reset();
        editor = std::make_unique<FrmFleetSync>(app.ctx);
        ASSERT_TRUE(test::ShowActive(*editor));
    }
    // The lists are found by the names Combo1_0 to Combo1_4. The tests use 0 for own fleet, 1 for
    // own ID, 2 for baud rate, 3 for data TX modulation delay and 4 for the message mode timer.
    QComboBox& list(int i) {
        return Child<QComboBox>(*editor, QStringLiteral("Combo1_%1").arg(i).toLatin1());
    }
    QTableWidget& grid() { return Child<QTableWidget>(*editor, "MSFlexGrid1"); }
    // As a user picks an entry from the open list.
    void choose(int i, const QString& entry) {
        QComboBox& box = list(i);
        box.setFocus();
        box.showPopup();
        auto* view = box.view();
        // Setting the popup view's index and pressing Return takes the same path as a real pick,
        // so the editor's user-choice handling runs.
        view->setCurrentIndex(box.model()->index(box.findText(entry), 0));
        QTest::keyClick(view, Qt::Key_Return);
    }
    QString shown(int i) { return list(i).currentText(); }
    // Into cell (row 1..8, column 0 fleet / 1 ID) as a click would, then keys.
    QLineEdit& enterCell(int row, int column) {
        // Tab 1 holds the grid, so it is made current before the grid takes focus.
        Child<QTabWidget>(*editor, "SSTab1").setCurrentIndex(1);
        grid().setFocus();
        // Rows are 1-based in the tests and 0-based in the table, so row 1 is table row 0.
        grid().setCurrentCell(row - 1, column);
        return openBox();
    }
    QLineEdit& openBox() {
        // Pending events are processed first so that the cell's line edit, named Text1 and
        // parented under the grid, can be found.
        QApplication::processEvents();
        return Child<QLineEdit>(grid(), "Text1");
    }
    // The leave key defaults to Tab. The final processEvents lets the cell's commit and the move
    // to the next cell finish before the caller reads anything.
    void typeInto(int row, int column, const char* keys, Qt::Key leave = Qt::Key_Tab) {
        QLineEdit& box = enterCell(row, column);
        QTest::keyClicks(&box, keys);
        QTest::keyClick(&box, leave);
        QApplication::processEvents();
    }
    std::string cell(int row, int column) { return Text(grid().item(row - 1, column)->text()); }
};

TEST_F(FleetSyncEditor, OwnFleetAndIdAreChosenTogether) {
    open();
    // 251 is a blank entry plus 250 fleets, and 4001 is a blank entry plus 4000 IDs. A new
    // document shows both lists blank.
    EXPECT_EQ(list(0).count(), 251);
    EXPECT_EQ(list(1).count(), 4001);
    EXPECT_EQ(Text(shown(0)), " ");
    EXPECT_EQ(Text(shown(1)), " ");

    // Choosing fleet 120 also fills the ID list with its first ID, 1000. These store as 120 - 99 =
    // 21 and 1000 - 999 = 1.
    choose(0, "120");
    EXPECT_EQ(Text(shown(1)), "1000");
    EXPECT_EQ(settings.OwnFleet, 21);
    EXPECT_EQ(settings.OwnId, 1);
    choose(1, "4999");
    // 4999 - 999 = 4000; the fleet list keeps 120.
    EXPECT_EQ(settings.OwnId, 4000);
    EXPECT_EQ(Text(shown(0)), "120");

    // The blank entries stay for a way back to none, in either list.
    for (int which : {0, 1}) {
        // Each pass first sets the other list so that OwnFleet is not 255. Blanking either list
        // then clears both and stores fleet 255 with ID 0.
        choose(1 - which, which == 0 ? "1234" : "200");
        ASSERT_NE(settings.OwnFleet, 255);
        choose(which, " ");
        EXPECT_EQ(Text(shown(0)), " ");
        EXPECT_EQ(Text(shown(1)), " ");
        EXPECT_EQ(settings.OwnFleet, 255);
        EXPECT_EQ(settings.OwnId, 0);
    }
    // Picking an ID while both lists are blank brings the fleet in as 100, which stores 1.
    choose(1, "1001");
    EXPECT_EQ(Text(shown(0)), "100");
    EXPECT_EQ(settings.OwnFleet, 1);
}

TEST_F(FleetSyncEditor, DataParametersStoreTheirListIndex) {
    open();
    // A new document shows 1200, 400 and 10 and has the box checked.
    EXPECT_EQ(Text(shown(2)), "1200");
    EXPECT_EQ(Text(shown(3)), "400");
    EXPECT_EQ(Text(shown(4)), "10");
    EXPECT_TRUE(Child<QCheckBox>(*editor, "Check1").isChecked());
    choose(2, "2400");
    choose(3, "6000");
    choose(4, "Off");
    Child<QCheckBox>(*editor, "Check1").click();
    // The baud rate stores 2400's list position, 1. The delay stores 6000 itself, Off stores 0,
    // and unchecking stores 0.
    EXPECT_EQ(settings.FleetSyncBaudRate, 1);
    EXPECT_EQ(settings.DataTxModulationDelay, 6000);
    EXPECT_EQ(settings.MessageModeTimer, 0);
    EXPECT_EQ(settings.PttIdSideTone, 0);
}

TEST_F(FleetSyncEditor, TypingIntoTheFleetList) {
    open();
    // Each case gives the keys typed, the text the box holds before leaving, and the fleet and ID
    // cells after Tab. A fleet of 50 is raised to 100 and 400 is lowered to 349. An ID of 999
    // becomes 1000. A fifth digit is refused. A letter becomes "A" for All and blocks later
    // digits. Other characters are dropped, so "1a2x-" keeps 12, which is raised to 100.
    const struct {
        int row, column;
        const char *keys, *box, *fleet, *id;
    } cases[] = {
        {1, 0, "a", "A", "All", "All"},         {2, 0, "50", "50", "100", "All"},
        {3, 0, "400", "400", "349", "All"},     {4, 1, "999", "999", "All", "1000"},
        {5, 1, "12345", "1234", "All", "1234"}, {6, 0, "1a2x-", "12", "100", "All"},
        {7, 1, "a1", "A", "All", "All"},
    };
    for (const auto& c : cases) {
        QLineEdit& box = enterCell(c.row, c.column);
        QTest::keyClicks(&box, c.keys);
        EXPECT_EQ(Text(box.text()), c.box) << c.keys;
        QTest::keyClick(&box, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(cell(c.row, 0), c.fleet) << c.keys;
        EXPECT_EQ(cell(c.row, 1), c.id) << c.keys;
    }
    // Entries are {row, stored fleet, stored ID}. All stores 0, 349 stores 250 and 1234 stores
    // 235. All seven typed rows count as entries.
    const auto& list = app.ctx.doc.working.FleetSyncList;
    EXPECT_EQ(app.ctx.doc.working.FleetSyncListCount, 7);
    EXPECT_EQ(list[0], (FleetSyncListEntry{1, 0, 0}));
    EXPECT_EQ(list[1], (FleetSyncListEntry{2, 1, 0}));
    EXPECT_EQ(list[2], (FleetSyncListEntry{3, 250, 0}));
    EXPECT_EQ(list[3], (FleetSyncListEntry{4, 0, 1}));
    EXPECT_EQ(list[4], (FleetSyncListEntry{5, 0, 235}));
}

TEST_F(FleetSyncEditor, EnterMovesOnAndEmptyingACellRemovesItsRow) {
    open();
    // Enter leaves row 1 with fleet 120 and ID All, and moves to column 1 as Tab does.
    typeInto(1, 0, "120", Qt::Key_Return);
    EXPECT_EQ(cell(1, 1), "All");
    EXPECT_EQ(grid().currentColumn(), 1) << "Enter moves to the next cell as Tab does";
    // 2000 stores as 1001.
    typeInto(2, 1, "2000", Qt::Key_Return);
    QLineEdit& box = enterCell(1, 0);
    EXPECT_EQ(box.selectedText(), box.text()) << "a cell's text is selected on entry";
    // Delete empties the selected fleet text. Leaving the cell then clears the ID cell too and
    // removes row 1's entry, which leaves only row 2.
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClick(&box, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(cell(1, 0), "");
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_EQ(app.ctx.doc.working.FleetSyncListCount, 1);
    EXPECT_EQ(app.ctx.doc.working.FleetSyncList[0], (FleetSyncListEntry{2, 0, 1001}));
}

TEST_F(FleetSyncEditor, WhatIsTypedIsStoredBeforeACommand) {
    open();
    QLineEdit& box = enterCell(3, 1);
    QTest::keyClicks(&box, "1254");
    // The box is still open. CommitPendingEdit stores its text as a command would: 1254 - 999 =
    // 255, with the fleet as All.
    editor->CommitPendingEdit();
    EXPECT_EQ(app.ctx.doc.working.FleetSyncList[0], (FleetSyncListEntry{3, 0, 255}));
    EXPECT_EQ(cell(3, 1), "1254");
}

// Own and list values a file can hold, damaged ones included, come back from a save
// exactly as they went in and show the same.
TEST_F(FleetSyncEditor, ValuesSurviveSaveAndOpen) {
    open();
    choose(0, "349");
    choose(1, "4321");
    choose(2, "2400");
    choose(3, "17");
    choose(4, "300");
    Child<QCheckBox>(*editor, "Check1").click();
    // Row 8 gets ID 1254 with fleet All, and row 1 gets fleet A, which means All. Row 4 gets fleet
    // 100 and ID 4999, stored as {4, 1, 4000}.
    typeInto(8, 1, "1254");
    typeInto(1, 0, "A");
    typeInto(4, 0, "100");
    typeInto(4, 1, "4999");
    auto& plug = app.ctx.doc.working;
    // An entry on row 12, beyond the grid's eight rows, with values no list offers, is appended
    // directly so that the file also carries an entry the grid cannot show.
    plug.FleetSyncList[static_cast<std::size_t>(plug.FleetSyncListCount++)] = {12, 77, 99999};
    // The copy is taken before saving so that later comparisons do not depend on the first app.
    const CodePlug edited = plug;
    const auto file = app.root.path() / "fleet.dat";
    ASSERT_TRUE(SaveDocument(app.ctx, file));
    editor.reset();

    test::TestApp other;
    other.start();
    ASSERT_TRUE(OpenDocument(other.ctx, file));
    EXPECT_EQ(other.ctx.doc.working.FleetSync, edited.FleetSync);
    // Four entries: rows 8, 1 and 4 from typing, plus the appended row 12.
    EXPECT_EQ(other.ctx.doc.working.FleetSyncListCount, 4);
    EXPECT_EQ(other.ctx.doc.working.FleetSyncList, edited.FleetSyncList);

    // The reopened window is not shown, yet its lists and cells must already hold the saved
    // values.
    FrmFleetSync reopened(other.ctx);
    const char* lists[] = {"349", "4321", "2400", "17", "300"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Text(Child<QComboBox>(reopened, QStringLiteral("Combo1_%1").arg(i).toLatin1())
                           .currentText()),
                  lists[i]);
    EXPECT_FALSE(Child<QCheckBox>(reopened, "Check1").isChecked());
    auto& g = Child<QTableWidget>(reopened, "MSFlexGrid1");
    EXPECT_EQ(Text(g.item(7, 1)->text()), "1254");
    EXPECT_EQ(Text(g.item(7, 0)->text()), "All");
    EXPECT_EQ(Text(g.item(0, 0)->text()), "All");
    EXPECT_EQ(Text(g.item(3, 0)->text()), "100");
    EXPECT_EQ(Text(g.item(3, 1)->text()), "4999");
}

// Looking at every control and cell stores nothing, whatever the record holds.
TEST_F(FleetSyncEditor, OpeningAndVisitingLeavesTheDocumentByteIdentical) {
    // odd holds FleetSync values outside the lists, and entries on rows 0 and 9, outside the
    // grid's rows 1 to 8.
    CodePlug odd = test::RadioReadyPlug();
    odd.FleetSync = {300, 9000, 7, -1, 301, 5};
    odd.FleetSyncListCount = 4;
    odd.FleetSyncList[0] = {2, 255, 255};
    odd.FleetSyncList[1] = {0, 1, 1};
    odd.FleetSyncList[2] = {5, 0, 4000};
    odd.FleetSyncList[3] = {9, 3, 3};
    for (const CodePlug& plug : {test::RadioReadyPlug(), odd}) {
        app.ctx.doc.working = plug;
        // Serializing before opening makes any write done by showing or visiting appear as a byte
        // difference.
        const auto before = SerializeCodePlug(plug);
        open();
        for (int i = 0; i < 5; ++i) {
            // Tabbing out of each list without a pick must store nothing.
            list(i).setFocus();
            QTest::keyClick(&list(i), Qt::Key_Tab);
        }
        QLineEdit* box = &enterCell(1, 0);
        // Two Tabs per row walk every cell. The box is looked up again after each move so that the
        // next key goes to the line edit open on the new cell.
        for (int n = 0; n < 2 * kFleetListRows; ++n) {
            QTest::keyClick(box, Qt::Key_Tab);
            box = &openBox();
        }
        // Commit and Close run as they would at the end of an edit, and still store nothing
        // because nothing was typed.
        editor->CommitPendingEdit();
        Child<QPushButton>(*editor, "CommandClose").click();
        editor.reset();
        EXPECT_EQ(SerializeCodePlug(app.ctx.doc.working), before);
    }
    // Neither pass may raise a message.
    EXPECT_TRUE(app.prompter.shown.empty());
}

TEST_F(FleetSyncEditor, DamagedValuesShowNothingAndStayUntilChosen) {
    // Every field holds a value its list lacks, so each list opens with no entry selected.
    settings = {300, 9000, 7, 6001, 301, 1};
    open();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list(i).currentIndex(), -1) << i;
    // Only the chosen field is stored. The own fleet and ID keep 300 and 9000.
    choose(2, "1200");
    EXPECT_EQ(settings.FleetSyncBaudRate, 0);
    EXPECT_EQ(settings.OwnFleet, 300);
    EXPECT_EQ(settings.OwnId, 9000);
}

// Eight entries on rows the grid cannot show (a damaged file) leave no room: the entry is
// refused once, with a message, and nothing is lost.
TEST_F(FleetSyncEditor, AFullListRefusesANewRowOnce) {
    auto& plug = app.ctx.doc.working;
    // Every entry is on row 0, which the grid does not show, so rows 1 to 8 look empty though the
    // list is full.
    plug.FleetSyncListCount = 8;
    for (auto& e : plug.FleetSyncList)
        e = {0, 1, 1};
    const CodePlug before = plug;
    open();
    // Typing onto empty row 2 must bring exactly one message, an emptied cell and an unchanged
    // document.
    typeInto(2, 0, "120");
    EXPECT_EQ(app.prompter.shown,
              std::vector<std::string>{"The fleet list already holds eight entries."});
    EXPECT_EQ(cell(2, 0), "");
    EXPECT_EQ(plug, before);
}

TEST_F(FleetSyncEditor, CaptionsInBothLanguages) {
    const struct {
        int language;
        const char *title, *tab0, *tab1, *label0, *label3, *off, *no, *fleet, *all;
    } cases[] = {
        {kEnglish, "FleetSync", "FleetSync", "Fleet List", "Fleet(Own)",
         "Data TX Modulation Delay Time[ms]", "Off", "No.", "Fleet", "All"},
        {kChinese, "FleetSync(队列同步)", "队列同步", "队列表", "队列（自身）",
         "数据发射调制延迟时间[毫秒]", "关", "编号", "队列", "所有"},
    };
    for (const auto& c : cases) {
        app.ctx.lang.LanguageIndex = c.language;
        // One entry, {row 1, fleet 0, ID 5}, makes the grid show All and 5 + 999 = 1004.
        app.ctx.doc.working.FleetSyncListCount = 1;
        app.ctx.doc.working.FleetSyncList[0] = {1, 0, 5};
        // A window is built for each language without being shown; its captions are already set
        // after construction.
        FrmFleetSync w(app.ctx);
        EXPECT_EQ(Text(w.windowTitle()), c.title);
        auto& tabs = Child<QTabWidget>(w, "SSTab1");
        EXPECT_EQ(Text(tabs.tabText(0)), c.tab0);
        EXPECT_EQ(Text(tabs.tabText(1)), c.tab1);
        EXPECT_EQ(Text(Child<QLabel>(w, "Label1_0").text()), c.label0);
        EXPECT_EQ(Text(Child<QLabel>(w, "Label1_3").text()), c.label3);
        EXPECT_EQ(Text(Child<QComboBox>(w, "Combo1_4").itemText(0)), c.off);
        EXPECT_EQ(Text(Child<QLabel>(w, "LabelNo").text()), c.no);
        auto& g = Child<QTableWidget>(w, "MSFlexGrid1");
        EXPECT_EQ(Text(g.horizontalHeaderItem(0)->text()), c.fleet);
        // The ID column header is blank, and the last row header reads 8.
        EXPECT_EQ(Text(g.horizontalHeaderItem(1)->text()), "");
        EXPECT_EQ(Text(g.verticalHeaderItem(7)->text()), "8");
        EXPECT_EQ(Text(g.item(0, 0)->text()), c.all);
        EXPECT_EQ(Text(g.item(0, 1)->text()), "1004");
    }
}

} // namespace
} // namespace orvik
