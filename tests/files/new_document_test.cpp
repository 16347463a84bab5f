/*
 * Tests NewDocument, which replaces the context's working code plug with a fresh one. Without
 * templates it keeps coded defaults. With an Init template for the model and band, it copies the
 * template's settings but drops its channels and keeps the current band. A template that fails to
 * load is reported through the prompter, and the defaults stay. In every case the new document
 * counts as unchanged, and its radio information is rebuilt from the current date.
 */
#include "files/new_document.h"

#include "codeplug/codeplug_layout.h"
#include "codeplug/models.h"
#include "files/data_file.h"
#include "support/plug_files.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::TestApp;

TEST(NewDocument, WithoutTemplatesKeepsTheCodedDefaults) {
    // TestApp(false) has no shipped templates, so the sample plug set up here must be wiped back
    // to coded defaults, channels included.
    TestApp app(false);
    app.ctx.doc.working = test::SamplePlug();
    NewDocument(app.ctx);
    const auto& p = app.ctx.doc.working;
    EXPECT_EQ(p.ChannelCount, 0);
    EXPECT_EQ(p.Options.TimeOutTimer, 4);
    EXPECT_EQ(p.Options.SquelchLevel, 4);
    EXPECT_EQ(p.Options.VoxLevel, 3);
    EXPECT_EQ(p.Options.VoxDelayTime, 17);
    EXPECT_EQ(p.Options.BeginOfTxCode.value(), "12345");
    EXPECT_EQ(p.Keys.Key, (std::array<int16_t, 4>{255, 1, 255, 255}));
    EXPECT_EQ(p.Scan.PriorityChannels[7], 255);
    // Raw bytes are compared rather than value(), to show the Self ID is padded with spaces to its
    // full width.
    EXPECT_EQ(std::string(p.Dtmf.SelfId.bytes.begin(), p.Dtmf.SelfId.bytes.end()), "000       ");
    EXPECT_EQ(p.FleetSync.DataTxModulationDelay, 400);
    EXPECT_EQ(p.MessageLine1.value(), "");
    EXPECT_TRUE(IsUnchanged(app.ctx.doc));
    EXPECT_TRUE(app.ctx.doc.DocumentUntitled);
    EXPECT_TRUE(app.prompter.shown.empty());
}

TEST(NewDocument, ShippedTemplateMatchesTheBand) {
    TestApp app;
    // With the shipped templates present, the band picked here decides which template is used and
    // so the BandCode of the new plug.
    SetBand(app.ctx.model, "200 - 260 MHz");
    NewDocument(app.ctx);
    EXPECT_EQ(app.ctx.doc.working.BandCode, 1);
    EXPECT_EQ(app.ctx.model.BandLow, 200);
    EXPECT_EQ(app.ctx.doc.working.Options.TimeOutTimer, 4);
}

TEST(NewDocument, FallbackTemplateTakesTheCurrentBandAndDropsChannels) {
    TestApp app(false);
    std::filesystem::create_directories(app.bin() / "Init");
    auto fallback = test::SamplePlug("RM40A", 2);
    fallback.Options.SquelchLevel = 7;
    // The template file is named after model and band code. Its SquelchLevel of 7 shows it was
    // used, while its band and channels must not carry over.
    test::WritePlug(app.bin() / "Init" / "RM40A_2.dat", fallback);
    SetBand(app.ctx.model, "136 - 174 MHz");
    NewDocument(app.ctx);
    const auto& p = app.ctx.doc.working;
    EXPECT_EQ(p.Options.SquelchLevel, 7);
    EXPECT_EQ(p.ChannelCount, 0);
    EXPECT_EQ(p.BandCode, 0);
    EXPECT_EQ(app.ctx.model.BandText, "136 - 174 MHz");
    EXPECT_TRUE(IsUnchanged(app.ctx.doc));
}

TEST(NewDocument, VoicePromptFromATemplate) {
    // Each pair is the VoicePrompt stored in the template and the value the new document holds: 0
    // stays 0, while 1 and 3 both become 2.
    for (const auto& [stored, expected] : {std::pair{0, 0}, {1, 2}, {3, 2}}) {
        TestApp app(false);
        std::filesystem::create_directories(app.bin() / "Init");
        auto t = test::SamplePlug();
        t.Options.VoicePrompt = static_cast<int16_t>(stored);
        test::WritePlug(app.bin() / "Init" / "RM40A_2.dat", t);
        NewDocument(app.ctx);
        EXPECT_EQ(app.ctx.doc.working.Options.VoicePrompt, expected) << stored;
    }
}

TEST(NewDocument, BrokenTemplatesAreReportedAndDefaultsKept) {
    // A hundred zero bytes fail the version check. A well-formed plug claiming 40 channels passes
    // it but fails later, with a different message.
    const std::pair<std::vector<uint8_t>, const char*> cases[] = {
        {std::vector<uint8_t>(100, 0), "file version error."},
        {[] {
             auto p = test::SamplePlug();
             p.ChannelCount = 40;
             const auto b = SerializeCodePlug(p);
             return std::vector<uint8_t>(b.begin(), b.end());
         }(),
         "file error."},
    };
    for (const auto& [bytes, message] : cases) {
        TestApp app(false);
        std::filesystem::create_directories(app.bin() / "Init");
        test::WriteBytes(app.bin() / "Init" / "RM40A_2.dat", bytes);
        NewDocument(app.ctx);
        EXPECT_EQ(app.prompter.firstLines(), std::vector<std::string>{message});
        EXPECT_EQ(app.ctx.doc.working.ChannelCount, 0);
        EXPECT_EQ(app.ctx.doc.working.Options.TimeOutTimer, 4);
        EXPECT_TRUE(IsUnchanged(app.ctx.doc));
    }
}

// Dates are written as the user's system writes short dates; the serial number and
// manufacture code keep their fixed digits.
TEST(NewDocument, RadioInformationDefaultsCarryTheDate) {
    TestApp app;
    app.ctx.services.shortDate = [](std::chrono::year_month_day d) {
        // The fake formatter answers only for the expected date, so a "?" in the result would show
        // a wrong date reached it.
        return IsoDate(d) == "2026-03-07" ? "07/03/2026" : "?";
    };
    app.ctx.doc.radioInfo.ReadFromRadio = true;
    NewDocument(app.ctx);
    const auto& r = app.ctx.doc.radioInfo;
    EXPECT_FALSE(r.ReadFromRadio) << "no radio reported these";
    // The serial number is the date's eight digits followed by a fixed counter.
    EXPECT_EQ(r.SerialNumber.value(), "2026030700000001");
    EXPECT_EQ(r.ManufactureCode.value(), "03-1-E-1");
    EXPECT_EQ(r.UserCode.value(), "001A");
    EXPECT_EQ(r.InfoModelCode.value(), "RM40A");
    EXPECT_EQ(r.FirmwareVersion.value(), "V3.00");
    EXPECT_EQ(r.InfoBand, 3);
    EXPECT_EQ(r.ProductionDate.value(), "07/03/2026");
    EXPECT_EQ(r.SellDate.value(), "07/03/2026");
    EXPECT_EQ(r.Seller.value(), "");
}

} // namespace
} // namespace orvik
