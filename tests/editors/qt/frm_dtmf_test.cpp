/*
 * Drives the DTMF editor window through its widgets as a user would, and checks what lands in the
 * working code plug's DTMF settings and autodial memories. The DtmfWindow fixture owns a link
 * bench whose context the window edits, and it finds controls by object name. Tests set plug
 * fields before calling open(), because the shown values are taken from the plug when the window
 * is built. A tab page must be shown before its controls take clicks. Messages the window raises
 * collect in the bench prompter's shown list. Digit text is shown with * and # but stored with E
 * and F.
 */
#include "editors/qt/frm_dtmf.h"

#include "editor_test_support.h"

#include <QCheckBox>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::Child;
using test::Choose;
using test::Text;

// Radio memory addresses of the DTMF settings.
constexpr std::size_t kMemories = 512, kBeginOfTx = 864, kFirstDigitDelay = 897, kGroupCode = 904,
                      kSelfId = 912;

// Copies all N bytes of the field, trailing spaces and any NUL included, so a test sees the exact
// padding: "12AEF" in a 16-byte field comes back followed by 11 spaces.
template <std::size_t N> std::string Bytes(const FixedText<N>& t) {
    return std::string(t.bytes.data(), N);
}

// ctx, plug and dtmf are references into the bench's context and alias the same working plug the
// window edits, so a read right after a UI action sees its effect with no copying back.
struct DtmfWindow : ::testing::Test {
    test::LinkBench bench;
    AppContext& ctx = bench.ctx;
    CodePlug& plug = ctx.doc.working;
    DtmfSettings& dtmf = plug.Dtmf;
    // Messages the window showed through the app prompter, in order; tests clear it before the
    // step whose messages they check.
    std::vector<std::string>& shown = bench.app.prompter.shown;
    std::unique_ptr<FrmDTMF> window;

    void open() {
        // The old window is destroyed before the new one is built, so only one FrmDTMF exists at a
        // time and the new one reads the plug as the previous one left it.
        window.reset();
        window = std::make_unique<FrmDTMF>(ctx);
        ASSERT_TRUE(test::ShowActive(*window));
    }
    // The list's object name is Combo1_ followed by its FrmDTMF::List value, so the enum value
    // picks the widget directly.
    QComboBox& list(FrmDTMF::List i) {
        return Child<QComboBox>(*window, ("Combo1_" + std::to_string(i)).c_str());
    }
    QLineEdit& box(const char* name) { return Child<QLineEdit>(*window, name); }
    QTableWidget& grid() { return Child<QTableWidget>(*window, "MSFlexGrid1"); }
    // One edit box serves every autodial cell; it is shown over the cell being edited.
    QLineEdit& cellBox() { return box("Text4"); }
    // Tab 0 is the encode page, 1 the decode page with the Self ID box, and 2 the autodial grid,
    // as the caption test confirms.
    void showTab(int tab) { Child<QTabWidget>(*window, "SSTab1").setCurrentIndex(tab); }
    void clickCell(int row, int column) {
        QTableWidget& g = grid();
        // A real click at the cell's centre inside the viewport runs the grid's own cell-change
        // handling, including the commit of the row being left.
        const QRect cell = g.visualItemRect(g.item(row, column));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cell.center());
    }
    void typeInto(QLineEdit& b, const char* text) {
        // Focus is set first so the keys go through the same path as a user's typing in a focused
        // box.
        b.setFocus();
        QTest::keyClicks(&b, text);
    }
    // Tab moves focus out of the box, which is what triggers leave-time handling such as the Self
    // ID check.
    void leave(QLineEdit& b) { QTest::keyClick(&b, Qt::Key_Tab); }
    // Only the first DtmfMemoryCount entries are listed, as (memory number, stored digits) pairs
    // in storage order; entries beyond the count are ignored whatever they hold.
    std::vector<std::pair<int, std::string>> memories() const {
        std::vector<std::pair<int, std::string>> out;
        for (int i = 0; i < plug.DtmfMemoryCount; ++i)
            out.emplace_back(plug.DtmfMemories[std::size_t(i)].MemoryNumber,
                             plug.DtmfMemories[std::size_t(i)].Digits.value());
        return out;
    }
};

void PutDigits(RadioImage& m, std::size_t address, std::vector<uint8_t> digits) {
    // The 16-byte slot is filled with 0xFF before the raw values are copied, so an entry shorter
    // than 16 values is followed by 0xFF bytes.
    std::fill_n(m.begin() + static_cast<std::ptrdiff_t>(address), 16, uint8_t{0xFF});
    std::copy(digits.begin(), digits.end(), m.begin() + static_cast<std::ptrdiff_t>(address));
}

// Each case pokes radio memory, reads it through the bench, opens the window and visits every tab.
// The plug must then serialize byte for byte like the plug as read, with only that case's stated
// normalisation applied, and no message may appear.
TEST_F(DtmfWindow, OpeningOnARadioReadChangesNothingButTheStatedNormalisations) {
    const struct {
        const char* what;
        std::function<void(RadioImage&)> poke;
        std::function<void(DtmfSettings&)> normalised;
    } cases[] = {
        {"as this program writes it", [](RadioImage&) {}, [](DtmfSettings&) {}},
        {"memories full and partial, codes with * and #",
         [](RadioImage& m) {
             // Memory slot 1 gets all sixteen values 0 to 15; the seventh slot, six 16-byte slots
             // in, gets a three-value entry.
             PutDigits(m, kMemories, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
             PutDigits(m, kMemories + 16 * 6, {14, 15, 1});
             PutDigits(m, kBeginOfTx, {1, 2, 10, 14, 15});
             PutDigits(m, kSelfId, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0});
         },
         [](DtmfSettings&) {}},
        {"lists beyond their entries",
         [](RadioImage& m) { m[896] = 40, m[898] = 0xFF, m[899] = 16, m[903] = 9; },
         [](DtmfSettings&) {}},
        {"first digit delay above 25 shows and stores Off",
         [](RadioImage& m) { m[kFirstDigitDelay] = 26; },
         [](DtmfSettings& d) { d.FirstDigitDelay = 0; }},
        {"a group code without an entry shows and stores Off",
         [](RadioImage& m) { m[kGroupCode] = 3; }, [](DtmfSettings& d) { d.GroupCode = 255; }},
        {"a Self ID of two digits is kept until the box is left",
         [](RadioImage& m) {
             // Two digits is short enough to be refused when the box is left, but this case never
             // leaves the box, so nothing may change.
             PutDigits(m, kSelfId, {1, 2});
         },
         [](DtmfSettings&) {}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(test::ReadRadioInto(bench, c.poke)) << c.what;
        // The expected plug is copied before the window opens, so any write the window makes shows
        // up as a difference.
        CodePlug expected = plug;
        c.normalised(expected.Dtmf);
        shown.clear();
        open();
        // Visiting tabs 1, 2 and then 0 lets each page's show-time handling run, including the
        // focus the decode page puts into the Self ID box.
        for (int tab : {1, 2, 0})
            showTab(tab);
        // The window is destroyed before the comparison, so anything it would store on teardown is
        // counted too.
        window.reset();
        EXPECT_EQ(SerializeCodePlug(plug), SerializeCodePlug(expected)) << c.what;
        EXPECT_TRUE(shown.empty()) << c.what;
    }
}

TEST_F(DtmfWindow, ShowsTheStoredValues) {
    // Stored codes map to list text: DtmfSpeed 3 shows 200, FirstDigitDelay 25 shows 2500,
    // DCodeAssignment 16 shows 16s, GroupCode 15 shows # and AutoResetTimer 99 shows Off.
    dtmf.DtmfSpeed = 3, dtmf.FirstDigitDelay = 25, dtmf.DCodeAssignment = 16;
    dtmf.GroupCode = 15, dtmf.AutoResetTimer = 99, dtmf.DtmfSideTone = 0;
    dtmf.BeginOfTxDtmf.set("12AEF");
    // The Self ID is stored with spaces around it but is shown trimmed, as "123".
    dtmf.SelfId.set(" 123 ");
    plug.DtmfMemoryCount = 2;
    plug.DtmfMemories[0] = {5, FixedText<16>::of("E1F")};
    plug.DtmfMemories[1] = {16, FixedText<16>::of("0123456789ABCDEF")};
    open();
    EXPECT_EQ(Text(list(FrmDTMF::kDtmfSpeed).currentText()), "200");
    EXPECT_EQ(Text(list(FrmDTMF::kFirstDigitDelay).currentText()), "2500");
    EXPECT_EQ(Text(list(FrmDTMF::kDCodeAssignment).currentText()), "16s");
    EXPECT_EQ(Text(list(FrmDTMF::kGroupCode).currentText()), "#");
    EXPECT_EQ(Text(list(FrmDTMF::kAutoResetTimer).currentText()), "Off");
    EXPECT_FALSE(Child<QCheckBox>(*window, "Check1").isChecked());
    EXPECT_EQ(Text(box("Text1_0").text()), "12A*#");
    EXPECT_EQ(Text(box("Text2").text()), "123");
    // Grid rows are indexed by memory number minus one, not by storage position, so memory 5 sits
    // on row 4 and memory 16 on row 15.
    EXPECT_EQ(Text(grid().item(4, 1)->text()), "*1#");
    EXPECT_EQ(Text(grid().item(15, 1)->text()), "0123456789ABCD*#");
    EXPECT_EQ(Text(grid().item(15, 0)->text()), "16");
}

TEST_F(DtmfWindow, EachListAndTheSideToneStoreTheUsersChoice) {
    open();
    const struct {
        FrmDTMF::List list;
        const char* entry;
        int16_t DtmfSettings::*field;
        int16_t stored;
    } cases[] = {
        {FrmDTMF::kGroupCode, "#", &DtmfSettings::GroupCode, 15},
        {FrmDTMF::kGroupCode, "*", &DtmfSettings::GroupCode, 14},
        {FrmDTMF::kGroupCode, "A", &DtmfSettings::GroupCode, 10},
        {FrmDTMF::kGroupCode, "Off", &DtmfSettings::GroupCode, 255},
        {FrmDTMF::kFirstDigitDelay, "Off", &DtmfSettings::FirstDigitDelay, 0},
        {FrmDTMF::kFirstDigitDelay, "2500", &DtmfSettings::FirstDigitDelay, 25},
        {FrmDTMF::kDtmfSpeed, "500", &DtmfSettings::DtmfSpeed, 9},
        {FrmDTMF::kDCodeAssignment, "D Code", &DtmfSettings::DCodeAssignment, 0},
        {FrmDTMF::kDCodeAssignment, "3s", &DtmfSettings::DCodeAssignment, 3},
        {FrmDTMF::kStarHashTone, "1000", &DtmfSettings::StarHashTone, 3},
        {FrmDTMF::kFirstDigitTime, "100", &DtmfSettings::FirstDigitTime, 1},
        {FrmDTMF::kAutoResetTimer, "15", &DtmfSettings::AutoResetTimer, 15},
        {FrmDTMF::kDecodingResponse, "Beep Tone & Response", &DtmfSettings::DecodingResponse, 3},
    };
    for (const auto& c : cases) {
        // Lists from kGroupCode on in the enum sit on the decode tab; the earlier ones sit on the
        // encode tab.
        showTab(c.list >= FrmDTMF::kGroupCode ? 1 : 0);
        // The field is set to 77 first, a value no entry stores, so finding the expected value
        // proves the choice wrote it.
        dtmf.*c.field = 77;
        Choose(list(c.list), c.entry);
        EXPECT_EQ(dtmf.*c.field, c.stored) << c.entry;
    }
    showTab(0);
    auto& side = Child<QCheckBox>(*window, "Check1");
    // The first click stores 0, so the plug as built has the side tone on; the second click turns
    // it back on.
    for (int16_t expected : {0, 1}) {
        QTest::mouseClick(&side, Qt::LeftButton);
        EXPECT_EQ(dtmf.DtmfSideTone, expected);
    }
}

// Each box filters keys as they are typed: a to d are upper-cased, * and # are kept and anything
// else is dropped. The stored field holds E and F for * and #, is padded with spaces to 16, and
// follows every keystroke.
TEST_F(DtmfWindow, DtmfBoxesKeepOnlyDtmfSymbolsAndStoreEachChange) {
    const struct {
        const char* name;
        int tab;
        FixedText<16> DtmfSettings::*field;
    } boxes[] = {{"Text1_0", 0, &DtmfSettings::BeginOfTxDtmf},
                 {"Text1_1", 0, &DtmfSettings::EndOfTxDtmf},
                 {"Text1_2", 1, &DtmfSettings::StunCode},
                 {"Text1_3", 1, &DtmfSettings::KillCode}};
    open();
    // The clipboard holds digits the box would accept, so text unchanged after Ctrl+V shows that
    // pasting is blocked outright rather than filtered.
    QApplication::clipboard()->setText("999");
    for (const auto& b : boxes) {
        showTab(b.tab);
        QLineEdit& edit = box(b.name);
        typeInto(edit, "12a*#xyz");
        EXPECT_EQ(Text(edit.text()), "12A*#") << b.name;
        EXPECT_EQ(Bytes(dtmf.*b.field), "12AEF" + std::string(11, ' ')) << b.name;
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        // Text that arrives whole, as from an input method, is checked whole.
        QInputMethodEvent composed;
        // From the committed "7g-d" only 7 and d, upper-cased to D, survive.
        composed.setCommitString("7g-d");
        QApplication::sendEvent(&edit, &composed);
        EXPECT_EQ(Text(edit.text()), "12A*#7D") << b.name;
        EXPECT_EQ((dtmf.*b.field).value(), "12AEF7D") << b.name;
        // Backspace also updates the stored field at once, without the box being left.
        QTest::keyClick(&edit, Qt::Key_Backspace);
        EXPECT_EQ((dtmf.*b.field).value(), "12AEF7") << b.name;
        EXPECT_EQ(edit.maxLength(), 16);
        EXPECT_EQ(edit.contextMenuPolicy(), Qt::NoContextMenu);
    }
}

// The Self ID is checked only when the box is left. Two digits or none is refused with an "Invalid
// Data" message, and both the box and the field become 000. Digits stop at ten, non-digits are
// dropped, and the stored value is padded with spaces to ten bytes.
TEST_F(DtmfWindow, SelfIdIsCheckedWhenLeft) {
    const struct {
        const char* typed;
        const char* boxAfter;
        std::string stored;
        bool invalid;
    } cases[] = {
        {"12", "000", "000       ", true},
        {"", "000", "000       ", true},
        {"1234567890", "1234567890", "1234567890", false},
        {"12345678901", "1234567890", "1234567890", false}, // no eleventh digit
        {"4a5#6", "456", "456       ", false},
    };
    for (const auto& c : cases) {
        // Each case starts from a stored 999 and a fresh window, so no earlier case's text or
        // focus carries over.
        dtmf.SelfId.set("999");
        open();
        showTab(1);
        shown.clear();
        QLineEdit& id = box("Text2");
        id.setFocus();
        // Clearing through select-all and Delete keeps every change on the keyboard path, as a
        // user would make it.
        id.selectAll();
        QTest::keyClick(&id, Qt::Key_Delete);
        QTest::keyClicks(&id, c.typed);
        leave(id);
        EXPECT_EQ(Text(id.text()), c.boxAfter) << c.typed;
        EXPECT_EQ(Bytes(dtmf.SelfId), c.stored) << c.typed;
        EXPECT_EQ(shown,
                  c.invalid ? std::vector<std::string>{"Invalid Data"} : std::vector<std::string>{})
            << c.typed;
    }
}

// A short Self ID from a file or a radio is only shown; a user who visits the box and
// leaves it gets the message once and the box's replacement.
TEST_F(DtmfWindow, AShortStoredSelfIdIsReplacedWhenTheUserLeavesTheBox) {
    dtmf.SelfId.set("12");
    open();
    showTab(0);
    showTab(1); // the page puts the focus into the box by itself
    showTab(0);
    // Showing the page put focus into the box without any check running, so the short stored ID is
    // still as read.
    EXPECT_EQ(dtmf.SelfId.value(), "12");
    showTab(1);
    QTest::mouseClick(&box("Text2"), Qt::LeftButton);
    leave(box("Text2"));
    EXPECT_EQ(shown, std::vector<std::string>{"Invalid Data"});
    // The message must carry the error icon, as the prompter records it.
    EXPECT_EQ(bench.app.prompter.kinds.back().first, Icon::Error);
    EXPECT_EQ(Bytes(dtmf.SelfId), "000       ");
}

TEST_F(DtmfWindow, AutodialRowsFollowTheirRules) {
    plug.DtmfMemoryCount = 2;
    plug.DtmfMemories[0] = {2, FixedText<16>::of("11")};
    plug.DtmfMemories[1] = {9, FixedText<16>::of("99")};
    open();
    showTab(2);

    // Memory 5 is on row 4; column 1 holds the digits and column 0 the memory number.
    clickCell(4, 1); // row of memory 5
    ASSERT_TRUE(cellBox().isVisible());
    QTest::keyClicks(&cellBox(), "5a*#x");
    EXPECT_EQ(Text(cellBox().text()), "5A*#");
    clickCell(6, 1); // the commit goes to the row being left
    // The new memory is appended after the existing entries, not sorted by number, and its * and #
    // are stored as E and F.
    EXPECT_EQ(memories(),
              (std::vector<std::pair<int, std::string>>{{2, "11"}, {9, "99"}, {5, "5AEF"}}));
    EXPECT_EQ(Text(grid().item(4, 1)->text()), "5A*#");

    QTest::keyClick(&cellBox(), Qt::Key_Up); // visiting an empty row (7) creates nothing
    // Only memories 2, 9 and 5 are counted.
    EXPECT_EQ(plug.DtmfMemoryCount, 3);

    // When the cleared row is left, its entry is deleted and later entries shift down one place in
    // storage order.
    clickCell(1, 1); // clearing memory 2 deletes it; the later ones move up
    cellBox().selectAll();
    QTest::keyClick(&cellBox(), Qt::Key_Delete);
    QTest::keyClick(&cellBox(), Qt::Key_Down);
    EXPECT_EQ(memories(), (std::vector<std::pair<int, std::string>>{{9, "99"}, {5, "5AEF"}}));
    EXPECT_EQ(Text(grid().item(1, 1)->text()), "");
    EXPECT_EQ(cellBox().maxLength(), 16);
}

TEST_F(DtmfWindow, AutodialMemoriesFromTheKeyboard) {
    open();
    showTab(2);
    grid().setFocus();
    // Moving with the keyboard onto a digits cell opens the edit box and gives it focus.
    QTest::keyClick(&grid(), Qt::Key_Down); // onto a memory cell: the edit box opens
    ASSERT_TRUE(cellBox().hasFocus());
    const int row = grid().currentRow();
    QTest::keyClicks(&cellBox(), "12");
    // Down inside the edit box commits the row and moves the grid one row on.
    QTest::keyClick(&cellBox(), Qt::Key_Down);
    EXPECT_EQ(grid().currentRow(), row + 1);
    QTest::keyClick(&cellBox(), Qt::Key_Up);
    EXPECT_EQ(cellBox().selectedText(), QStringLiteral("12")) << "a cell comes up selected";
    QTest::keyClick(&cellBox(), Qt::Key_End);
    QTest::keyClicks(&cellBox(), "3");
    QTest::keyClick(&cellBox(), Qt::Key_Tab); // leaving the grid stores the row
    EXPECT_FALSE(cellBox().isVisible());
    // The stored memory number is the grid row plus one.
    EXPECT_EQ(memories(), (std::vector<std::pair<int, std::string>>{{row + 1, "123"}}));

    grid().setFocus();
    // A key typed on a closed cell opens the edit box with the cell's text and appends to it,
    // instead of replacing it.
    QTest::keyClicks(&grid(), "#"); // typing on a cell opens it and keeps what it held
    ASSERT_TRUE(cellBox().hasFocus());
    EXPECT_EQ(Text(cellBox().text()), "123#");
    // Enter commits the row; the typed # is stored as F.
    QTest::keyClick(&cellBox(), Qt::Key_Enter);
    EXPECT_EQ(memories(), (std::vector<std::pair<int, std::string>>{{row + 1, "123F"}}));
}

// Sixteen symbols fill the 16-byte field exactly; a fifteen-symbol entry is followed by a NUL in
// byte 15, unlike the space padding of the settings fields.
TEST_F(DtmfWindow, SixteenSymbolsAreStoredWithoutNulFifteenWithOne) {
    open();
    showTab(2);
    clickCell(0, 1);
    QTest::keyClicks(&cellBox(), "0123456789abcd*#");
    clickCell(1, 1);
    QTest::keyClicks(&cellBox(), "0123456789abcd*");
    clickCell(2, 1);
    EXPECT_EQ(Bytes(plug.DtmfMemories[0].Digits), "0123456789ABCDEF");
    EXPECT_EQ(Bytes(plug.DtmfMemories[1].Digits), std::string("0123456789ABCDE") + '\0');
}

// Save, Write, Print and the rest ask open editors to commit what is still being typed.
TEST_F(DtmfWindow, PendingTextIsCommittedOnRequestAndOnClose) {
    open();
    showTab(2);
    clickCell(3, 1);
    QTest::keyClicks(&cellBox(), "44");
    // Text still in the cell editor is not stored yet, so the count stays 0 until the commit.
    EXPECT_EQ(plug.DtmfMemoryCount, 0);
    window->CommitPendingEdit();
    EXPECT_EQ(memories(), (std::vector<std::pair<int, std::string>>{{4, "44"}}));

    showTab(1);
    box("Text2").clear();
    typeInto(box("Text2"), "12345");
    EXPECT_NE(dtmf.SelfId.value(), "12345");
    // Closing the window stores the pending five-digit Self ID; it passes the check, so no message
    // is shown.
    window->close();
    EXPECT_EQ(dtmf.SelfId.value(), "12345");
    EXPECT_TRUE(shown.empty());
}

// Destroying the window without closing it stores nothing, not even the digit typed into the Self
// ID box, and shows no message.
TEST_F(DtmfWindow, NothingIsStoredWhileTheWindowGoesAway) {
    dtmf.SelfId.set("555");
    open();
    showTab(1);
    typeInto(box("Text2"), "1");
    // The copy is taken after typing but before destruction, so only teardown could make a
    // difference.
    const CodePlug before = plug;
    window.reset();
    EXPECT_EQ(plug, before);
    EXPECT_TRUE(shown.empty());
}

TEST_F(DtmfWindow, CaptionsInBothLanguages) {
    const struct {
        int language;
        const char *title, *encode, *decode, *autodial, *speed, *selfId, *off, *dCode, *seconds,
            *number;
    } cases[] = {
        {kEnglish, "DTMF", "Encode", "Decode", "Autodial Memory", "DTMF Speed[ms]", "Self ID",
         "Off", "D Code", "1s", "No."},
        {kChinese, "DTMF(双音多频)", "编码", "解码", "自动拨号存储器", "DTMF 速率[毫秒]",
         "自身ID码", "关", "D 码", "1秒", "编号"},
    };
    for (const auto& c : cases) {
        // The language is set before open(), since the window sets its captions when it is built.
        ctx.lang.LanguageIndex = c.language;
        open();
        auto& tabs = Child<QTabWidget>(*window, "SSTab1");
        EXPECT_EQ(Text(window->windowTitle()), c.title);
        EXPECT_EQ(Text(tabs.tabText(0)), c.encode);
        EXPECT_EQ(Text(tabs.tabText(1)), c.decode);
        EXPECT_EQ(Text(tabs.tabText(2)), c.autodial);
        EXPECT_EQ(Text(Child<QLabel>(*window, "Label1_0").text()), c.speed);
        EXPECT_EQ(Text(Child<QLabel>(*window, "Label3").text()), c.selfId);
        EXPECT_EQ(Text(list(FrmDTMF::kFirstDigitDelay).itemText(0)), c.off);
        EXPECT_EQ(Text(list(FrmDTMF::kDCodeAssignment).itemText(0)), c.dCode);
        EXPECT_EQ(Text(list(FrmDTMF::kDCodeAssignment).itemText(1)), c.seconds);
        EXPECT_EQ(Text(grid().horizontalHeaderItem(0)->text()), c.number);
        // The help button stays hidden in both languages.
        EXPECT_FALSE(Child<QPushButton>(*window, "CommandHelp").isVisible());
    }
}

} // namespace
} // namespace orvik
