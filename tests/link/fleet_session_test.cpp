// A group write on radios that take turns on one cable, in the same process and on a clock
// the test moves.
#include "codeplug/codeplug_layout.h"
#include "codeplug/factory_test_data.h"
#include "files/data_file.h"
#include "link/fleet_log.h"
#include "link/fleet_self_id.h"
#include "link/radio_image_map.h"
#include "support/fleet_bench.h"
#include "support/link_bench.h"
#include "support/plug_files.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvik {
namespace {

using Block = std::array<uint8_t, 16>;
const Block kBlockA{0xA1, 0xA2, 0xA3, 0x01, 0x02, 0xA5, 0xA6, 0xA7,
                    0xA8, 0x03, 0x04, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF};
const Block kBlockB{0xB1, 0xB2, 0xB3, 0x01, 0x05, 0xB5, 0xB6, 0xB7,
                    0xB8, 0x03, 0x06, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF};

radiosim::VirtualRadio radio(uint8_t band, const char* serial, const Block& block,
                             radiosim::Faults faults = {}) {
    radiosim::RadioIdentity id;
    id.band = band;
    radiosim::VirtualRadio r(id, faults);
    r.memory() = test::RadioMemoryHolding(test::RadioReadyPlug());
    r.setTestBlock(block);
    r.setSerialNumber(serial);
    return r;
}

std::string selfIdIn(const radiosim::VirtualRadio& r) {
    std::string id;
    for (std::size_t a = image_map::kSelfId; a < image_map::kSelfId + image_map::kSelfIdWidth; ++a)
        if (r.memory()[a] <= 9)
            id += static_cast<char>('0' + r.memory()[a]);
    return id;
}

Block testBlockIn(const radiosim::VirtualRadio& r) {
    Block b{};
    std::copy_n(r.memory().begin() + 496, b.size(), b.begin());
    return b;
}

std::vector<std::string> lines(const std::filesystem::path& file) {
    std::vector<std::string> out;
    std::string text = ReadTextFile(file).value_or("");
    for (std::size_t at = 0; at < text.size();) {
        const auto end = text.find('\n', at);
        out.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return out;
}

// Two good radios with calibrations of their own, one of another band, one that hangs up
// in the middle of its write: each good radio gets the document with its own Self ID and
// keeps its own test block, the other band is never written, and each radio's row is in
// the log as soon as it is done.
TEST(FleetSession, EachRadioGetsTheDocumentAndKeepsItsOwnCalibration) {
    std::vector<radiosim::VirtualRadio> radios;
    radios.push_back(radio(2, "SN-A", kBlockA));
    radios.push_back(radio(2, "SN-B", kBlockB));
    radios.push_back(radio(0, "SN-C", kBlockB));
    radiosim::Faults hangsUp;
    hangsUp.hangUpAfterBlocks = 90; // in the middle of its write
    radios.push_back(radio(2, "SN-D", kBlockA, hangsUp));
    test::FleetBench b(std::move(radios));
    const auto untouched = b.fleet.radio(2).memory();

    auto& doc = b.ctx.doc;
    doc.factory.TestModeEnabled = true;
    doc.working = test::RadioReadyPlug();
    doc.working.Dtmf.SelfId.set("555");
    // Values confirmed in the test-data dialog would go to a single radio after a question;
    // a group write never sends them.
    TakeTestData(doc.factory, TestItems{1, 2, 3});
    const auto before = doc;

    FleetPlan plan;
    plan.backup = true;
    plan.backupFolder = b.app.root.path() / "backups";
    plan.verify = true;
    plan.selfIdFrom = "101";
    plan.count = 4;
    plan.logFile = b.app.root.path() / "fleet.csv";
    // Nobody is there to answer "Retry" when radio 4 falls silent.
    b.app.prompter.answers.assign(10, Answer::Cancel);
    std::vector<int> seenRows;
    ASSERT_FALSE(b.session.start(plan));
    b.runSession([&] { seenRows.push_back(static_cast<int>(lines(plan.logFile).size())); });
    ASSERT_TRUE(b.ended) << static_cast<int>(b.session.stage()) << " " << b.session.position()
                         << " " << b.session.records().size();

    const auto& records = b.session.records();
    ASSERT_EQ(records.size(), 4u);
    const FleetResult expected[] = {FleetResult::Verified, FleetResult::Verified,
                                    FleetResult::Refused, FleetResult::Failed};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i].result, expected[i]);
        EXPECT_EQ(records[i].position, static_cast<int>(i + 1));
        EXPECT_EQ(records[i].serial, std::string("SN-") + static_cast<char>('A' + i));
        EXPECT_EQ(records[i].model, "RM40A");
        EXPECT_EQ(records[i].version, "V300");
    }
    EXPECT_EQ(records[2].reason[kEnglish],
              "Another band: the radio is 136 - 174 MHz, the document 400 - 480 MHz.");
    EXPECT_EQ(records[2].selfId, "") << "a refused radio takes no Self ID";
    EXPECT_EQ(records[3].reason[kEnglish],
              "The write did not complete: the radio stopped answering or refused it.");
    EXPECT_EQ(records[3].selfId, "103") << "the next one takes the ID the refused radio left";

    EXPECT_EQ(selfIdIn(b.fleet.radio(0)), "101");
    EXPECT_EQ(selfIdIn(b.fleet.radio(1)), "102");
    EXPECT_EQ(testBlockIn(b.fleet.radio(0)), kBlockA);
    EXPECT_EQ(testBlockIn(b.fleet.radio(1)), kBlockB);
    EXPECT_EQ(b.fleet.radio(2).memory(), untouched);
    EXPECT_EQ(b.fleet.radio(2).log().blocksWritten(), 0u);
    for (std::size_t i = 0; i < 4; ++i)
        for (const auto& c : b.fleet.radio(i).log().commands)
            EXPECT_FALSE(c.kind == radiosim::CommandKind::WriteBlock && c.address == 496);

    // Each good radio's backup holds what it held before, and each row reached the disk
    // before the next radio was taken.
    ASSERT_FALSE(records[0].backupFile.empty());
    EXPECT_TRUE(std::filesystem::exists(records[0].backupFile));
    const auto log = lines(plan.logFile);
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0], "position,time,model,band,version,serial_number,self_id,backup_file,result,"
                      "reason");
    EXPECT_TRUE(log[1].starts_with("1,2026-12-13 14:02:05,RM40A,400 - 480 MHz,V300,SN-A,101,"));
    EXPECT_TRUE(log[1].ends_with(",verified,")) << log[1];
    EXPECT_TRUE(log[3].ends_with(",refused,\"Another band: the radio is 136 - 174 MHz, the "
                                 "document 400 - 480 MHz.\""))
        << log[3];
    EXPECT_TRUE(log[4].find(",failed,") != std::string::npos) << log[4];
    for (int rows = 1; rows <= 3; ++rows) // the fourth ends the session
        EXPECT_NE(std::find(seenRows.begin(), seenRows.end(), rows + 1), seenRows.end()) << rows;

    EXPECT_EQ(b.session.counts().programmed, 2);
    EXPECT_EQ(b.session.counts().refused, 1);
    EXPECT_EQ(b.session.counts().failed, 1);
    // The document is as it was: its Self ID is back, and so is its radio information.
    EXPECT_EQ(SerializeCodePlug(b.ctx.doc.working), SerializeCodePlug(before.working));
    EXPECT_TRUE(b.ctx.doc.radioInfo == before.radioInfo);
    EXPECT_TRUE(b.ctx.doc.factory == before.factory);
    EXPECT_EQ(b.engine.testBlockPolicy(), TestBlockPolicy::Ask);
}

// Stop ends the session after the radio in hand; while it waits for one, at once.
TEST(FleetSession, StopEndsAfterTheRadioInHand) {
    struct Case {
        const char* name;
        bool stopWhileWriting; // else while waiting for radio 2
        std::size_t rows;
    };
    for (const auto& c :
         {Case{"while writing radio 1", true, 1}, Case{"while waiting for radio 2", false, 1}}) {
        SCOPED_TRACE(c.name);
        std::vector<radiosim::VirtualRadio> radios;
        radios.push_back(radio(2, "SN-A", kBlockA));
        radios.push_back(radio(2, "SN-B", kBlockB));
        test::FleetBench b(std::move(radios));
        b.ctx.doc.working = test::RadioReadyPlug();
        FleetPlan plan;
        plan.logFile = b.app.root.path() / "fleet.csv";
        ASSERT_FALSE(b.session.start(plan));
        b.runSession([&] {
            const bool writing = b.session.stage() == FleetStage::Programming &&
                                 b.fleet.radio(0).log().blocksWritten() > 3;
            const bool waiting =
                b.session.stage() == FleetStage::Waiting && b.session.position() == 2;
            if (c.stopWhileWriting ? writing : waiting)
                b.session.stop();
        });
        EXPECT_TRUE(b.ended);
        EXPECT_FALSE(b.session.running());
        ASSERT_EQ(b.session.records().size(), c.rows);
        EXPECT_EQ(b.session.records()[0].result, FleetResult::Written) << "the radio is finished";
        EXPECT_EQ(b.fleet.radio(1).log().count(radiosim::CommandKind::Identify), 0u)
            << "radio 2 is not taken";
        EXPECT_EQ(b.fleet.radio(1).log().blocksWritten(), 0u);
        EXPECT_FALSE(b.engine.busy());
        EXPECT_EQ(lines(plan.logFile).size(), c.rows + 1);
    }
}

TEST(FleetSession, WhatCannotStartSaysWhy) {
    test::FleetBench b({});
    b.ctx.doc.working = test::RadioReadyPlug();
    FleetPlan plan;
    plan.logFile = b.app.root.path() / "fleet.csv";
    plan.selfIdFrom = "12";
    EXPECT_EQ((*b.session.start(plan))[kEnglish], "The first Self ID takes 3 to 10 digits 0-9.");
    plan.selfIdFrom.clear();
    std::filesystem::create_directories(plan.logFile);
    const auto refused = b.session.start(plan);
    ASSERT_TRUE(refused);
    EXPECT_TRUE((*refused)[kEnglish].starts_with("The session log cannot be written: "));
    EXPECT_FALSE(b.session.running());
}

TEST(FleetSelfId, CountsInTheFirstValuesDigits) {
    struct Case {
        const char* first;
        int n;
        std::optional<std::string> id;
    };
    const Case cases[] = {
        {"101", 0, "101"},
        {"101", 1, "102"},
        {"0099", 1, "0100"},
        {"998", 1, "999"},
        {"999", 1, std::nullopt},
        {"12", 0, std::nullopt},
        {"12A", 0, std::nullopt},
        {"9999999998", 1, "9999999999"},
        {"12345678901", 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountedSelfId(c.first, c.n), c.id) << c.first << " + " << c.n;
}

TEST(FleetLog, RowsQuoteWhatWouldBreakTheColumns) {
    FleetRecord r;
    r.position = 7;
    r.time = "2026-12-13 14:02:05";
    r.model = "RM40A";
    r.band = "400 - 480 MHz";
    r.version = "V300";
    r.serial = "SN,\"7\"";
    r.backupFile = "/backups/a.dat";
    r.result = FleetResult::Failed;
    r.reason = {"", "first, second", "第一"};
    EXPECT_EQ(FleetLogRow(r), "7,2026-12-13 14:02:05,RM40A,400 - 480 MHz,V300,\"SN,\"\"7\"\"\",,"
                              "/backups/a.dat,failed,\"first, second\"\n");
}

} // namespace
} // namespace orvik
