/*
 * Checks the key-assignment window: its four lists of twelve functions, how opening rewrites key
 * codes no entry stands for, and that choosing stores a function's code rather than its list
 * position. The fixture binds keys to the working document's Keys, so tests set codes before
 * open() and read them after. AlertAllowed in the companion settings decides whether Alert Key,
 * code 15, may stay.
 */
#include "editors/qt/frm_key_assignm.h"

#include "editors/key_functions.h"
#include "radio_document.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace orvik {
namespace {

using test::Control;
using test::Text;

struct KeyAssignmEditor : ::testing::Test {
    test::RadioDocument doc;
    AppContext& ctx = doc.ctx;
    KeyAssignment& keys = ctx.doc.working.Keys;
    std::unique_ptr<FrmKeyAssignm> editor;

    // Each call rebuilds the editor so that it opens on the values just set.
    void open() {
        editor.reset();
        editor = std::make_unique<FrmKeyAssignm>(ctx);
        ASSERT_TRUE(test::ShowActive(*editor));
    }
    QComboBox& list(int k) { return Control<QComboBox>(*editor, "Combo1", k); }
    std::array<std::string, 4> shown() {
        return {Text(list(0).currentText()), Text(list(1).currentText()),
                Text(list(2).currentText()), Text(list(3).currentText())};
    }
};

TEST_F(KeyAssignmEditor, CaptionsAndListsInBothLanguages) {
    const struct {
        int language;
        const char *title, *monitor, *alert;
    } cases[] = {
        {kEnglish, "Key Setting", "CTCSS/DCS OFF", "Alert Key"},
        {kChinese, "键设定", "监听", "报警键"},
    };
    for (const auto& c : cases) {
        ctx.lang.LanguageIndex = c.language;
        open();
        EXPECT_EQ(Text(editor->windowTitle()), c.title);
        for (int k = 0; k < 4; ++k) {
            // Key labels come from kKeyLabels whatever the language, while the list entries are
            // translated.
            EXPECT_EQ(Text(Control<QLabel>(*editor, "Label1", k).text()), kKeyLabels[k]);
            EXPECT_EQ(list(k).count(), 12);
        }
        EXPECT_EQ(Text(list(0).itemText(2)), c.monitor);
        EXPECT_EQ(Text(list(3).itemText(11)), c.alert);
        EXPECT_FALSE(test::Child<QPushButton>(*editor, "CommandHelp").isVisible());
    }
}

TEST_F(KeyAssignmEditor, ShowingGivesKeysWithoutAnEntryNone) {
    using Keys = std::array<int16_t, 4>;
    using Texts = std::array<std::string, 4>;
    // Each case gives codes before opening, the alert lock, what the lists show and what is stored
    // after opening. Codes without an entry, such as 255, 8, 9, 10, 14, -3 and 300, show None and
    // become 0. Code 15 stays only while alerts are allowed, so the last case stores 0 in slots 0
    // and 2.
    const struct {
        Keys before;
        int16_t alertAllowed;
        Texts texts;
        Keys after;
    } cases[] = {
        {{255, 1, 255, 255}, 1, {"None", "Squelch Off", "None", "None"}, {0, 1, 0, 0}},
        {{8, 9, 10, 14}, 1, {"None", "None", "None", "None"}, {0, 0, 0, 0}},
        {{11, 15, -3, 300}, 1, {"Call 1", "Alert Key", "None", "None"}, {11, 15, 0, 0}},
        {{15, 13, 15, 7}, 0, {"None", "Power Change", "None", "Check Power"}, {0, 13, 0, 7}},
    };
    for (const auto& c : cases) {
        keys.Key = c.before;
        ctx.doc.workingCompanion.AlertAllowed = c.alertAllowed;
        open();
        EXPECT_EQ(shown(), c.texts) << c.before[0];
        EXPECT_EQ(keys.Key, c.after) << c.before[0];
    }
}

TEST_F(KeyAssignmEditor, ChoosingStoresTheFunctionsCode) {
    doc.read(test::UnusualRadioPlug());
    open();
    // The record is taken after opening, so the final comparison covers only the later choices and
    // the Tab.
    const auto record = doc.record();
    EXPECT_EQ(shown(), (std::array<std::string, 4>{"Alert Key", "Call 1", "Power Change", "None"}));

    // Home gives the first entry, code 0, and End the last, code 15. Two Downs from Home give 2,
    // three Ups from End give 11, and one Up from End gives 13. Codes are therefore not list
    // positions.
    const struct {
        int key;
        std::vector<Qt::Key> presses;
        int16_t code;
    } cases[] = {
        {0, {Qt::Key_Home}, 0},
        {1, {Qt::Key_End}, 15},
        {2, {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down}, 2},
        {3, {Qt::Key_End, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}, 11},
        {0, {Qt::Key_End, Qt::Key_Up}, 13},
    };
    for (const auto& c : cases) {
        list(c.key).setFocus();
        for (const Qt::Key key : c.presses)
            QTest::keyClick(&list(c.key), key);
        EXPECT_EQ(keys.Key[static_cast<std::size_t>(c.key)], c.code) << c.key;
    }
    // Leaving a list stores nothing new.
    keys.Key = {15, 11, 13, 0};
    // The codes were just restored to the values shown at opening. Tabbing out of a list must then
    // leave the record equal to the one taken after opening.
    list(1).setFocus();
    QTest::keyClick(&list(1), Qt::Key_Tab);
    EXPECT_EQ(doc.record(), record);
}

TEST_F(KeyAssignmEditor, AlertKeySnapsBackToNoneWhileLocked) {
    keys.Key = {1, 2, 3, 4};
    ctx.doc.workingCompanion.AlertAllowed = 0;
    open();
    list(2).setFocus();
    // End picks Alert Key. With alerts locked, the list returns to None and only key 2 stores 0.
    QTest::keyClick(&list(2), Qt::Key_End);
    EXPECT_EQ(Text(list(2).currentText()), "None");
    EXPECT_EQ(keys.Key, (std::array<int16_t, 4>{1, 2, 0, 4}));
}

} // namespace
} // namespace orvik
