// A radio's scan and DTMF settings survive being read, looked at and written back.
#include "editors/qt/frm_dtmf.h"
#include "editors/qt/frm_scan_info.h"

#include "editor_test_support.h"
#include "link/image_fixtures.h"
#include "radiosim/identity.h"

#include <QTabWidget>
#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(ScanDtmfRoundTrip, ARadioMemoryComesBackByteForByte) {
    test::LinkBench bench;
    ASSERT_TRUE(test::ReadRadioInto(bench, [](RadioImage& m) {
        m[320] = 1;    // priority Fixd
        m[324] = 0xFF; // a revert code no list offers
        m[322] = 20;   // a look-back time beyond its list
        std::fill(m.begin() + 344, m.begin() + 352, uint8_t{0xFF}); // every slot empty
        for (uint8_t i = 0; i < 16; ++i)
            m[512 + i] = i;                             // memory 1 full: 0-9, A-D, *, #
        m[512 + 16 * 4] = 14, m[512 + 16 * 4 + 1] = 15; // memory 5: "*#"
        std::fill_n(m.begin() + 512 + 16 * 4 + 2, 14, uint8_t{0xFF});
        m[864] = 1, m[865] = 14, m[866] = 0xFF; // begin of TX "1*"
        m[903] = 3, m[904] = 15;                // decoding response, group code "#"
    }));
    // A real radio holds its identity where this one answered it from.
    const auto identity = radiosim::IdentityReply(radiosim::RadioIdentity{});
    for (std::size_t k = 0; k < 12; ++k)
        if (k != 6) // the band byte is the document's
            bench.radio.memory()[416 + k] = identity[k];
    const RadioImage before = bench.radio.memory();

    for (int round = 0; round < 2; ++round) {
        auto scan = std::make_unique<FrmScanInfo>(bench.ctx);
        auto dtmf = std::make_unique<FrmDTMF>(bench.ctx);
        ASSERT_TRUE(test::ShowActive(*dtmf));
        for (int tab : {1, 2, 0})
            test::Child<QTabWidget>(*dtmf, "SSTab1").setCurrentIndex(tab);
        dtmf->close();
        scan->close();
    }
    ASSERT_TRUE(bench.write());
    EXPECT_EQ(test::ChangedAddresses(bench.radio.memory(), before), std::vector<std::size_t>{});
}

} // namespace
} // namespace orvik
