/*
 * Drives the factory test-data dialog through its widgets. The tests type into its hex boxes and
 * click OK, Cancel, Load (Command1_0) and Save (Command1_1), then check what the boxes show, what
 * the document's factory test data holds and what ends up in the files and in radio memory. Each
 * test builds its own TestApp or LinkBench, so the prompter's scripted answers and the document
 * start fresh. Controls are found by object name through Child, so a renamed control fails the
 * test with a logic_error.
 */
#include "testdata/qt/frm_test_data.h"

#include "files/data_file.h"
#include "platform/file_io.h"
#include "support/link_bench.h"
#include "support/plug_files.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::Child;
using test::Text;

// Box i is the line edit named Text1_i, counted from 0.
QLineEdit& box(const FrmTestData& d, int i) {
    return Child<QLineEdit>(d, QString("Text1_%1").arg(i).toLatin1().constData());
}

// The boxes are read in order. The dialog has 14 boxes, one for each of the first 14 of the 16
// items, as the second test's expected list shows.
std::vector<std::string> boxTexts(const FrmTestData& d) {
    std::vector<std::string> texts;
    for (int i = 0; i < kTestDataBoxCount; ++i)
        texts.push_back(Text(box(d, i).text()));
    return texts;
}

void click(const FrmTestData& d, const char* button) {
    QTest::mouseClick(&Child<QPushButton>(d, button), Qt::LeftButton);
}

// Types `keys` over the whole text of box `i`, as a user who tabbed into it.
void typeInto(FrmTestData& d, int i, const char* keys) {
    QLineEdit& b = box(d, i);
    // Focus and a select-all make the keys replace the old text, as after tabbing in.
    b.setFocus();
    b.selectAll();
    // A lone "\b" means erase: a single Backspace clears the selected text.
    if (*keys == '\b')
        QTest::keyClick(&b, Qt::Key_Backspace);
    else
        QTest::keyClicks(&b, keys);
}

// Each typed string settles in its box as it is typed. Characters that are not hex digits are
// dropped ("x-g1 z" becomes "1") and leading zeros go ("0AB" becomes "AB"). Values above the
// item's top are replaced by the top: FF for items 1, 4 and 13, 400 for items 3 and 8 ("500" and
// "8001" both become 400). An emptied box shows 0.
TEST(FrmTestData, BoxesSettleAsTheyAreTyped) {
    struct Case {
        int item;
        const char* keys;
        const char* shown;
    };
    const Case cases[] = {
        {1, "10A", "FF"},   {3, "500", "400"},  {8, "3e8", "3E8"}, {3, "401", "400"},
        {0, "0AB", "AB"},   {2, "x-g1 z", "1"}, {5, "\b", "0"},    {8, "8001", "400"},
        {13, "00ff", "FF"}, {4, "100", "FF"},
    };
    test::TestApp app;
    FrmTestData d(app.ctx);
    ASSERT_TRUE(test::ShowActive(d));
    for (const auto& c : cases) {
        typeInto(d, c.item, c.keys);
        EXPECT_EQ(Text(box(d, c.item).text()), c.shown) << c.item << " " << c.keys;
        EXPECT_EQ(box(d, c.item).cursorPosition(), box(d, c.item).text().size())
            << "the caret stays at the end while a box rewrites itself";
    }
    // Typing changes only the boxes; the document keeps its all-zero TestItems until OK.
    EXPECT_EQ(app.ctx.doc.factory.TestData, TestItems{}) << "nothing is stored before OK";

    // Entering a box, by click as by Tab, selects all of it.
    QTest::mouseClick(&box(d, 6), Qt::LeftButton);
    QTest::keyClick(&box(d, 6), Qt::Key_Tab);
    // The short wait lets the focus and selection events run before they are checked.
    QTest::qWait(10);
    ASSERT_TRUE(box(d, 7).hasFocus());
    EXPECT_EQ(box(d, 7).selectedText(), box(d, 7).text());
    // setText also settles the box: "123" becomes "FF" in box 6, and a click selects all of the
    // settled text.
    box(d, 6).setText("123");
    QTest::mouseClick(&box(d, 6), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::qWait(10);
    EXPECT_EQ(Text(box(d, 6).selectedText()), "FF");
}

// Values loaded from the document are shown as held, even when they are above what typing allows:
// 0x0500 in box 3 shows "500", 0x7FFF shows "7FFF", and -5 shows as the 16-bit hex "FFFB".
// Confirming changes only the item that was edited.
TEST(FrmTestData, ValuesNobodyEditedGoBackUnchanged) {
    test::TestApp app;
    auto& f = app.ctx.doc.factory;
    const TestItems held{-5, 0xFF, 0, 0x0500, 1, 2, 3, 4, 0x7FFF, 5, 6, 7, 8, 9, 14, 15};
    f.TestData = held;

    {
        FrmTestData d(app.ctx);
        EXPECT_EQ(boxTexts(d), (std::vector<std::string>{"FFFB", "FF", "0", "500", "1", "2", "3",
                                                         "4", "7FFF", "5", "6", "7", "8", "9"}));
        typeInto(d, 1, "7");
        click(d, "CommandCancel");
    }
    EXPECT_EQ(f.TestData, held);
    // Cancel leaves TestDataValid false as well as leaving the values alone.
    EXPECT_FALSE(f.TestDataValid) << "Cancel changes nothing";

    FrmTestData d(app.ctx);
    typeInto(d, 1, "7");
    click(d, "CommandOK");
    auto expected = held;
    expected[1] = 7;
    EXPECT_EQ(f.TestData, expected);
    EXPECT_TRUE(f.TestDataValid) << "confirmed values belong to the document";
}

// Save proposes the companion name: "untitled.ted" for an untitled document, else the .ted beside
// the .dat. An existing file is replaced only after the overwrite question is answered OK.
TEST(FrmTestData, SaveOffersTheCompanionAndNeverReplacesUnasked) {
    test::TestApp app;
    auto& p = app.prompter;
    const auto dir = app.root.path();
    const auto dataFile = dir / "radio.dat";
    const auto ted = dir / "radio.ted";
    const std::vector<uint8_t> dataBytes(2019, 0x33);
    test::WriteBytes(dataFile, dataBytes);
    test::WriteBytes(ted, std::vector<uint8_t>(32, 0x11));
    app.ctx.doc.factory.TestData[0] = 0x42;

    {
        FrmTestData d(app.ctx); // untitled
        // nullopt stands for cancelling the save dialog, so nothing is written.
        p.fileNames = {std::nullopt};
        click(d, "Command1_1");
        EXPECT_EQ(p.suggestedNames.back(), "untitled.ted");
    }
    app.ctx.doc.DocumentPath = dataFile.string();
    app.ctx.doc.DocumentUntitled = false;
    FrmTestData d(app.ctx);

    p.shown.clear();
    // One name for each of the two Save clicks; only the first click's overwrite question is
    // scripted, and its answer is Cancel.
    p.fileNames = {ted.string(), ted.string()};
    p.answers = {Answer::Cancel};
    click(d, "Command1_1");
    EXPECT_EQ(p.suggestedNames.back(), ted.string());
    EXPECT_EQ(p.shown, (std::vector<std::string>{"<save dialog>",
                                                 "\"radio.ted\"file will be Overwrite,Continue?"}));
    EXPECT_EQ(test::FileBytes(ted), std::vector<uint8_t>(32, 0x11)) << "Cancel keeps the file";

    typeInto(d, 2, "2B");
    click(d, "Command1_1"); // the question answers OK
    const auto saved = test::FileBytes(ted);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), 32u);
    // The file holds two bytes for each item, low byte first. Item 0 (0x42) is at byte 0 and item
    // 2's low byte, 0x2B, is at byte 4.
    EXPECT_EQ((*saved)[0], 0x42);
    EXPECT_EQ((*saved)[4], 0x2B);
    EXPECT_EQ(test::FileBytes(dataFile), dataBytes);
    EXPECT_EQ(app.ctx.doc.factory.TestData[2], 0) << "Save is not OK";

    struct Refusal {
        std::filesystem::path chosen;
        const char* why;
    };
    // A 2019-byte data file is refused as the wrong version of file, and a path in a missing
    // folder as a file error. Only the messages' first lines are compared.
    const Refusal refusals[] = {
        {dataFile, "file version error."},
        {dir / "no such folder" / "x.ted", "file error."},
    };
    for (const auto& r : refusals) {
        p.shown.clear();
        p.fileNames = {r.chosen.string()};
        click(d, "Command1_1");
        EXPECT_EQ(p.firstLines(), (std::vector<std::string>{"<save dialog>", r.why})) << r.chosen;
    }
    EXPECT_EQ(test::FileBytes(dataFile), dataBytes) << "the data file is never replaced";
}

// good.ted holds item 0 = 0x0012 (byte 0) and item 3 = 0x0500 (bytes 6 and 7, low byte first). A
// cancelled dialog, a data file or a missing file each leave box 0 at "0".
TEST(FrmTestData, LoadTakesOnlyTestDataFiles) {
    test::TestApp app;
    const auto dir = app.root.path();
    std::vector<uint8_t> ted(32, 0);
    ted[0] = 0x12;
    ted[6] = 0x00;
    ted[7] = 0x05; // item 3 = 0x0500
    test::WriteBytes(dir / "good.ted", ted);
    test::WriteBytes(dir / "radio.dat", std::vector<uint8_t>(2019, 0x12));

    struct Case {
        std::optional<std::string> chosen;
        std::vector<std::string> shown;
        const char* box0;
    };
    const Case cases[] = {
        {std::nullopt, {"<open dialog>"}, "0"},
        {(dir / "radio.dat").string(), {"<open dialog>", "file version error."}, "0"},
        {(dir / "missing.ted").string(), {"<open dialog>", "file error."}, "0"},
        {(dir / "good.ted").string(), {"<open dialog>"}, "12"},
    };
    for (const auto& c : cases) {
        // A new dialog for each case, so an earlier case's load cannot show through.
        FrmTestData d(app.ctx);
        app.prompter.shown.clear();
        app.prompter.openNames = {c.chosen};
        click(d, "Command1_0");
        EXPECT_EQ(app.prompter.firstLines(), c.shown) << c.chosen.value_or("cancelled");
        EXPECT_EQ(Text(box(d, 0).text()), c.box0) << c.chosen.value_or("cancelled");
    }
    FrmTestData d(app.ctx);
    app.prompter.openNames = {(dir / "good.ted").string()};
    click(d, "Command1_0");
    EXPECT_EQ(Text(box(d, 3).text()), "500");
    // Load fills only the boxes; the document changes only on OK.
    EXPECT_EQ(app.ctx.doc.factory.TestData, TestItems{}) << "Load is not OK";
}

// After a read, the dialog edits item 3 to 0x3E8 and item 11 to 7, and the next write sends those
// values. In the radio's 16-byte block, item 3 fills bytes 3 and 4 with the high byte first (0x03,
// 0xE8), and item 11 is at byte 13. That block sits at bytes 496 to 511 of the radio memory.
TEST(FrmTestData, EditedValuesAreWhatTheNextWriteSends) {
    test::LinkBench b;
    b.ctx.doc.factory.TestModeEnabled = true;
    const std::array<uint8_t, 16> block{0x10, 0x20, 0x30, 0x01, 0x02, 0x40, 0x50, 0x60,
                                        0x70, 0x03, 0x04, 0x80, 0x90, 0xA0, 0xB0, 0xC0};
    b.radio.setTestBlock(block);
    b.loadRadioWith(test::RadioReadyPlug());
    ASSERT_TRUE(b.read());
    {
        FrmTestData d(b.ctx);
        ASSERT_TRUE(test::ShowActive(d));
        typeInto(d, 3, "3E8");
        typeInto(d, 11, "7");
        click(d, "CommandOK");
    }
    // The radio holds other values: the write asks before it replaces them.
    b.app.prompter.answers = {Answer::Ok, Answer::Yes};
    ASSERT_TRUE(b.write());
    EXPECT_EQ(b.app.prompter.shown.end()[-2], "Replace this radio's factory test data?");
    auto expected = block;
    expected[3] = 0x03;
    expected[4] = 0xE8;
    expected[13] = 0x07;
    const auto& m = b.radio.memory();
    EXPECT_EQ(std::vector<uint8_t>(m.begin() + 496, m.begin() + 512),
              std::vector<uint8_t>(expected.begin(), expected.end()));
}

} // namespace
} // namespace orvik
