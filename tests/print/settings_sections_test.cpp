/*
 * Builds the printed Function Setup, Key Setting, Scan Information and DTMF sections from the app
 * context and checks each row as its cell texts joined by "|". The fixture starts a test app and
 * loads a radio-ready plug into the working document, so each test sets only the fields it prints.
 * Companion settings sit beside the plug in the same document. Stored values outside a list print
 * either the list's first entry or an empty value, and the last test checks that composing every
 * section writes nothing back.
 */
#include "codeplug/codeplug_layout.h"
#include "print/dtmf_section.h"
#include "print/function_section.h"
#include "print/key_section.h"
#include "print/report_sections.h"
#include "print/row_texts.h"
#include "print/scan_section.h"
#include "print/section_rows.h"

#include "app/texts.h"
#include "support/plug_files.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::RowTexts;
using Rows = std::vector<std::string>;

// Each test gets a fresh fixture, so values set in one test never reach another.
struct SettingsReport : ::testing::Test {
    test::TestApp app;
    void SetUp() override {
        app.start();
        app.ctx.doc.working = test::RadioReadyPlug();
    }
    CodePlug& plug() { return app.ctx.doc.working; }
    CompanionSettings& companion() { return app.ctx.doc.workingCompanion; }
};

TEST_F(SettingsReport, FunctionSetupPrintsTheWindowsTextsAndTheStoredChecks) {
    OptionalFeatures& o = plug().Options;
    // Stored as a list position, not in seconds: position 4 prints "60".
    o.TimeOutTimer = 4;
    o.TotWarningTime = 2; // below the list: shown as its first entry
    o.SquelchLevel = 3;
    o.VoicePrompt = 3; // kept though the list does not offer it
    o.CallResponse = 2;
    o.MicNoiseReduction = 1;
    o.BatterySave = 9; // nothing shows it
    // AlertAllowed = 1 prints "Off" under Alert Locked, because that row shows the stored
    // permission inverted.
    companion().AlertAllowed = 1;
    companion().BandExtension = 1;
    o.ResetAllowed = 0;
    o.TailEliminationType = 1;
    o.SquelchTailNoSignalling = 2;
    o.VoxFunction = 5; // no On/Off text
    o.VoxLevel = 3;
    o.VoxDelayTime = 2;
    o.CancelOperation = 1;
    // A negative position prints an empty value, as the VOX Proceed Tone row below shows.
    o.VoxProceedTone = -1;
    const ReportSection s = FunctionSection(app.ctx);
    EXPECT_EQ(s.heading, "Function Setup");
    // Rows with two label and value pairs share one line and the rest stand alone. A value that no
    // list shows leaves its value cell empty.
    EXPECT_EQ(RowTexts(s), (Rows{
                               "Time Out Timer(TOT)[s]|60|TOT Warnig Time[s]|5",
                               "Squelch Level|3|Voice Prompt|Russian",
                               "Call Response|Chord1|Mic Noise Reduction|Low Noise Reduction",
                               "Battery Save|",
                               "Alert Locked|Off",
                               "Freqency Band Extension|On",
                               "Reset Allowed|Off",
                               "Tail Elimination Type|120 Degree",
                               "Eliminate Squelch Tail When No CTCSS/DCS Signaling|259.2 Hz",
                               "VOX Function|",
                               "VOX Level|3|VOX Delay Time[s]|0.5",
                               "Cancel Operation|On|VOX Proceed Tone|",
                           }));
    // The two long captions have their value further right than the other rows, both at one
    // place.
    EXPECT_GT(s.blocks[8].lines[0].cells[1].x, kSecondLabelX);
    EXPECT_EQ(s.blocks[7].lines[0].cells[1].x, s.blocks[8].lines[0].cells[1].x);
    // The second value of the first paired row sits at x 0.75.
    EXPECT_EQ(s.blocks[0].lines[0].cells[3].x, 0.75);
}

// Stored AlertAllowed values per language: 0 prints "On", 1 prints "Off", and any other value,
// such as 2 or -7, prints nothing.
TEST_F(SettingsReport, AlertLockedReadsTheStoredPermissionTheOtherWayRound) {
    const struct {
        int16_t allowed;
        int language;
        const char* shown;
    } cases[] = {{0, kEnglish, "On"}, {1, kEnglish, "Off"}, {2, kEnglish, ""},
                 {-7, kEnglish, ""},  {0, kChinese, "开"},  {1, kChinese, "关"}};
    // The cases share one fixture, so the language a case sets stays for the next one. The Chinese
    // cases come last, which leaves the English ones unaffected.
    for (const auto& c : cases) {
        companion().AlertAllowed = c.allowed;
        app.ctx.lang.LanguageIndex = c.language;
        // Row 4 is the Alert Locked row. Its caption is translated through the context, so the
        // expectation follows the chosen language.
        const Rows rows = RowTexts(FunctionSection(app.ctx));
        EXPECT_EQ(rows[4], app.ctx.tr(app.ctx.texts.opt.AlertLocked) + "|" + c.shown)
            << c.allowed << " in language " << c.language;
    }
}

TEST_F(SettingsReport, KeysPrintWhatTheirListsShow) {
    // Four key slots: 15 prints "Alert Key" while alerts are allowed, 9 and 255 print "None", and
    // 3 prints the power inquiry.
    plug().Keys.Key = {15, 9, 3, 255};
    companion().AlertAllowed = 1;
    const ReportSection s = KeySection(app.ctx);
    EXPECT_EQ(s.heading, "Key Setting");
    EXPECT_EQ(RowTexts(s), (Rows{"PF1|Alert Key", "PF2|None",
                                 "PF1_1s|Current Channel Power Inquiry", "PF2_1s|None"}));
    companion().AlertAllowed = 0; // the alert key is locked: the window shows "None"
    app.ctx.lang.LanguageIndex = kChinese;
    EXPECT_EQ(RowTexts(KeySection(app.ctx))[0], "PF1|无");
}

TEST_F(SettingsReport, ScanPrintsFourteenRowsWithThePriorityChannelsOfEveryGroup) {
    ScanSettings& scan = plug().Scan;
    // Three channels copied from the first and numbered 5, 1 and 2. A priority channel prints only
    // when it names one of these numbers, so 5 prints "5" and 3 prints nothing.
    plug().ChannelCount = 3;
    for (int i = 0; i < 3; ++i) {
        plug().Channels[i] = plug().Channels[0];
        plug().Channels[i].ChannelNumber = static_cast<int16_t>(std::array{5, 1, 2}[i]);
    }
    scan.Priority = 1;
    scan.LookBackTimeA = 3;
    scan.LookBackTimeB = 20; // beyond the list: its first entry
    scan.RevertChannel = 3;
    scan.DropoutDelayTime = 0;
    scan.TxDwellTime = 8;
    scan.PriorityChannels[0] = 5;
    const ReportSection s = ScanSection(app.ctx);
    EXPECT_EQ(s.heading, "Scan Information");
    // Seven fixed rows, then one row for each of groups 2 to 8, whose priority channel prints
    // empty, fourteen rows in all.
    Rows expected = {"Priority|Fixd",
                     "Look Back Time A[s]|2.5",
                     "Look Back Time B[s]|1.0",
                     "Revert Channel|Priority+Talk Back",
                     "Dropout Delay Time[s]|1.0",
                     "TX Dwell Time[s]|5.0",
                     "Priority Channel 1|5"};
    for (int group = 2; group <= 8; ++group)
        expected.push_back("Priority Channel " + std::to_string(group) + "|");
    EXPECT_EQ(RowTexts(s), expected);

    // A priority no entry shows prints empty, and the revert list follows None's.
    scan.Priority = 7;
    scan.PriorityChannels[0] = 3; // no such channel
    const Rows odd = RowTexts(ScanSection(app.ctx));
    EXPECT_EQ(odd[0], "Priority|");
    EXPECT_EQ(odd[3], "Revert Channel|Selected+Talk Back");
    EXPECT_EQ(odd[6], "Priority Channel 1|");
}

TEST_F(SettingsReport, DtmfPrintsEachTabUnderItsTitleWithStarAndHash) {
    // Stored digit codes hold E and F where the printout shows "*" and "#": "1E2F" prints "1*2#",
    // and a group code of 15 prints "#".
    DtmfSettings& d = plug().Dtmf;
    d.DtmfSpeed = 1;
    d.FirstDigitDelay = 3;
    d.DCodeAssignment = 2;
    d.StarHashTone = 1;
    d.FirstDigitTime = 9; // beyond the list: its first entry
    d.DtmfSideTone = 2;   // the box shows ticked
    d.BeginOfTxDtmf.set("1E2F");
    d.EndOfTxDtmf.set("");
    d.SelfId.set(" 0123     "); // the box shows it without the spaces around it
    d.GroupCode = 15;
    d.AutoResetTimer = 20; // beyond the list: its first entry
    d.DecodingResponse = 3;
    d.StunCode.set("9E");
    d.KillCode.set("F");
    // Only two memories are stored. Their first field is the memory number, so they print on rows
    // 3 and 16 and the other rows of the sixteen stay empty.
    plug().DtmfMemoryCount = 2;
    plug().DtmfMemories[0] = {3, {}};
    plug().DtmfMemories[0].Digits.set("E12");
    plug().DtmfMemories[1] = {16, {}};
    plug().DtmfMemories[1].Digits.set("ABCDF");
    const ReportSection s = DtmfSection(app.ctx);
    EXPECT_EQ(s.heading, "DTMF");
    // The three tabs print as title rows separated by empty rows: Encode, Decode and Autodial
    // Memory.
    Rows expected = {"Encode",
                     "DTMF Speed[ms]|100",
                     "First Digit Delay[ms]|300",
                     "D Code Assignment|2s",
                     "* and # Tone[ms]|100",
                     "First Digit Time[ms]|Off",
                     "DTMF Side Tone|On",
                     "Begin of TX code|1*2#",
                     "End of TX code|",
                     "",
                     "Decode",
                     "Self ID|0123",
                     "Group Code|#",
                     "Auto Reset Timer[s]|Off",
                     "Decoding Response|Beep Tone & Response",
                     "Stun|9*",
                     "Kill|#",
                     "",
                     "Autodial Memory"};
    // Autodial Memory always has sixteen numbered rows, whatever the memory count.
    for (int n = 1; n <= 16; ++n)
        expected.push_back(std::to_string(n) + "|" + (n == 3 ? "*12" : n == 16 ? "ABCD#" : ""));
    EXPECT_EQ(RowTexts(s), expected);
    app.ctx.lang.LanguageIndex = kChinese;
    // The same section in Chinese: the heading gains its Chinese name and rows keep their
    // positions, so row 10 is the Decode title and row 14 is Decoding Response.
    const ReportSection zh = DtmfSection(app.ctx);
    EXPECT_EQ(zh.heading, "DTMF(双音多频)");
    const Rows zhRows = RowTexts(zh);
    EXPECT_EQ(zhRows[10], "解码");
    EXPECT_EQ(zhRows[14], "解码响应|提示音+回复");
}

TEST_F(SettingsReport, ComposingEverySectionLeavesTheDocumentByteIdentical) {
    // Values each window would rewrite on showing them.
    plug().Options.TotWarningTime = 2;
    companion().AlertAllowed = 0;
    plug().Keys.Key = {15, 9, 200, 255};
    plug().Dtmf.FirstDigitDelay = 77;
    plug().Dtmf.GroupCode = 3;
    plug().Scan.PriorityChannels[0] = 9;
    // Snapshot of the serialized plug and of the companion settings before composing. Both must
    // match afterwards, byte for byte.
    const auto bytes = SerializeCodePlug(plug());
    const CompanionSettings companionBefore = companion();
    PrintSelection all{};
    // Every section is selected, which also composes the channel section and two Embedded Message
    // sections besides the four tested above.
    all.fill(true);
    const std::vector<ReportSection> sections = ComposeSections(app.ctx, all);
    std::vector<std::string> headings;
    for (const auto& s : sections)
        headings.push_back(s.heading);
    EXPECT_EQ(headings, (Rows{"Channel Infomation", "Function Setup", "Key Setting",
                              "Scan Information", "DTMF", "Embedded Message", "Embedded Message"}));
    EXPECT_EQ(SerializeCodePlug(plug()), bytes);
    EXPECT_EQ(companion(), companionBefore);
}

} // namespace
} // namespace orvik
