#include "editors/qt/frm_key_assignm.h"
#include "editors/qt/frm_opt_features.h"
#include "radio_document.h"

namespace orvik {
namespace {

// A radio holding unusual but valid settings, read, looked at in both windows and written
// back, holds exactly what it held.
TEST(OptKeysRoundTrip, ARadioLooksTheSameAfterBothWindowsWereOpen) {
    test::RadioDocument doc;
    doc.bench.loadRadioWith(test::UnusualRadioPlug(), test::kUnusualCompanion);
    // Once through without a window, so that the radio holds the identity block a write
    // from this program leaves.
    ASSERT_TRUE(doc.bench.read());
    ASSERT_TRUE(doc.bench.write());
    const RadioImage before = doc.bench.radio.memory();
    ASSERT_TRUE(doc.bench.read());
    for (int language : {kEnglish, kChinese}) {
        doc.ctx.lang.LanguageIndex = language;
        FrmOptFeatures options(doc.ctx);
        FrmKeyAssignm keys(doc.ctx);
        ASSERT_TRUE(test::ShowActive(options));
        ASSERT_TRUE(test::ShowActive(keys));
        keys.close();
        options.close();
    }
    EXPECT_EQ(doc.ctx.doc.working.Options.VoicePrompt, 3);
    ASSERT_TRUE(doc.bench.write());
    std::vector<std::size_t> changed;
    for (std::size_t a = 0; a < before.size(); ++a)
        if (doc.bench.radio.memory()[a] != before[a])
            changed.push_back(a);
    EXPECT_EQ(changed, std::vector<std::size_t>{});
}

} // namespace
} // namespace orvik
