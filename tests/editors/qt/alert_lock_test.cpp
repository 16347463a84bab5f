#include "editors/qt/frm_key_assignm.h"
#include "editors/qt/frm_opt_features.h"
#include "radio_document.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace orvik {
namespace {

using test::Control;
using test::Text;

// Locking the alert key in Function Setup takes it off every key at once, and the open key
// window both shows that and refuses the function until it is unlocked.
TEST(AlertLock, FollowsTheLockAcrossBothWindows) {
    test::RadioDocument doc;
    doc.read(test::UnusualRadioPlug());
    const KeyAssignment& keys = doc.ctx.doc.working.Keys;
    const CompanionSettings& companion = doc.ctx.doc.workingCompanion;
    QMdiArea area;
    auto* keyWindow = new FrmKeyAssignm(doc.ctx);
    auto* optWindow = new FrmOptFeatures(doc.ctx);
    area.addSubWindow(keyWindow)->show();
    area.addSubWindow(optWindow)->show();
    ASSERT_TRUE(test::ShowActive(area));
    ASSERT_EQ(keys.Key, (std::array<int16_t, 4>{15, 11, 13, 0}));
    auto& lock = Control<QCheckBox>(*optWindow, "Check1", OptCheck::AlertLocked);
    auto& pf1 = Control<QComboBox>(*keyWindow, "Combo1", 0);
    auto& pf2 = Control<QComboBox>(*keyWindow, "Combo1", 1);
    EXPECT_FALSE(lock.isChecked());
    EXPECT_EQ(Text(pf1.currentText()), "Alert Key");

    lock.click();
    EXPECT_EQ(companion.AlertAllowed, 0);
    EXPECT_EQ(keys.Key, (std::array<int16_t, 4>{0, 11, 13, 0}));
    EXPECT_EQ(Text(pf1.currentText()), "None");
    QTest::keyClick(&pf2, Qt::Key_End);
    EXPECT_EQ(Text(pf2.currentText()), "None");
    EXPECT_EQ(keys.Key[1], 0);

    lock.click();
    EXPECT_EQ(companion.AlertAllowed, 1);
    QTest::keyClick(&pf2, Qt::Key_End);
    EXPECT_EQ(Text(pf2.currentText()), "Alert Key");
    EXPECT_EQ(keys.Key[1], 15);
}

} // namespace
} // namespace orvik
