/*
 * Tests the frequency codec between stored eight-digit text and megahertz shown with five
 * decimals. An AppContext with a scripted prompter checks conversion both ways and clamping into
 * the model band: 400 - 480 MHz unless SetBand changes it. It also checks when the out-of-range
 * warning and Not IsNumeric appear, the message-free CheckFreq and FreqStoredText, the warning's
 * language, and ReclampTxFrequencies over the working channels.
 */
#include "codeplug/freq_codec.h"

#include "channels/freq_messages.h"

#include "app/app_context.h"
#include "app/texts.h"
#include "codeplug/models.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace orvik {
namespace {

class FreqCodec : public ::testing::Test {
  protected:
    test::ScriptedPrompter prompter;
    test::FakeLauncher launcher;
    // Prompter and launcher are fakes. The prompter records each shown text together with its icon
    // and button pair.
    AppContext ctx{{}, {prompter, launcher}};

    FreqCodec() { LoadMainTexts(ctx.texts); }

    // Counts the recorded messages and requires each to be the out-of-range warning, so any other
    // message fails the test.
    int outOfRangeWarnings() const {
        int n = 0;
        for (std::size_t i = 0; i < prompter.shown.size(); ++i) {
            EXPECT_EQ(
                prompter.shown[i],
                "Frequency is out of range.\r\nThe radio's band is 400 - 480 MHz: the nearest "
                "frequency inside it was taken.");
            EXPECT_EQ(prompter.kinds[i], std::pair(Icon::Warning, Buttons::Ok));
            ++n;
        }
        return n;
    }
};

// Stored digits carry five decimals of megahertz, so 43512500 shows as 435.12500. Empty and
// FFFFFFFF stay blank. Short entries such as 4351250 or 435 get the point after their first three
// digits and are padded to five decimals. Nothing is shown to the user.
TEST_F(FreqCodec, StoredTextShowsAsMegahertz) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    for (const auto& [stored, shown] : {
             Case{"", ""},
             Case{"FFFFFFFF", ""},
             Case{"43512500", "435.12500"},
             Case{"13600000", "136.00000"},
             Case{"48000000", "480.00000"},
             Case{"4351250", "435.12500"},
             Case{"435", "435.00000"},
         })
        EXPECT_EQ(FreqStoredToText(ctx, stored), shown) << stored;
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(FreqCodec, StoredTextThatIsNoNumberSaysSoAndShowsTheLowerBandEdge) {
    // "1e5" and "12.34" read as numbers only until the point goes in after three digits.
    for (const char* stored : {"ABCDEFGH", "ffffffff", "4351250X", "1e5", "12.34"}) {
        prompter.shown.clear(), prompter.kinds.clear();
        // Each unreadable value shows one Not IsNumeric message with no icon. The result is the
        // lower band edge without decimals: 400 here, and 136 after SetBand.
        EXPECT_EQ(FreqStoredToText(ctx, stored), "400") << stored;
        ASSERT_EQ(prompter.shown.size(), 1u) << stored;
        EXPECT_EQ(prompter.shown[0], "Not IsNumeric");
        EXPECT_EQ(prompter.kinds[0], std::pair(Icon::None, Buttons::Ok));
    }
    SetBand(ctx.model, "136 - 174 MHz");
    EXPECT_EQ(FreqStoredToText(ctx, "ABCDEFGH"), "136");
}

// The text is formatted to five decimals before the point is removed. So 435.123456 rounds to
// 435.12346 and is stored as 43512346, while 999.999996 rounds to 1000.00000, which needs nine
// digits.
TEST(FreqTextToStored, GivesEightDigits) {
    const ModelState model;
    struct Case {
        const char* text;
        const char* stored;
    };
    for (const auto& [text, stored] : {
             Case{"", ""},
             Case{"435.12500", "43512500"},
             Case{"400.00000", "40000000"},
             Case{"480.00000", "48000000"},
             // Unformatted entries are formatted first, so the radio gets 435 MHz and
             // not 4350 Hz, and extra decimals are rounded rather than cut.
             Case{"435", "43500000"},
             Case{"435.1", "43510000"},
             Case{" 435.125 ", "43512500"},
             Case{"435.123456", "43512346"},
             // What is no number, or cannot fit eight digits, stores the lower band edge.
             Case{"abc", "40000000"},
             Case{"-12.5", "40000000"},
             Case{"1000", "40000000"},
             Case{"999.999996", "40000000"},
         })
        EXPECT_EQ(FreqTextToStored(model, text), stored) << text;

    ModelState vhf;
    SetBand(vhf, "136 - 174 MHz");
    EXPECT_EQ(FreqTextToStored(vhf, "abc"), "13600000");
}

// Neither direction clamps. So 20000000, outside 400 - 480, shows as 200.00000 and stores back
// unchanged.
TEST_F(FreqCodec, StoredTextRoundTripsThroughItsDisplay) {
    for (const char* stored : {"13600000", "17400000", "20000000", "43512500", "47999999"})
        EXPECT_EQ(FreqTextToStored(ctx.model, FreqStoredToText(ctx, stored)), stored);
}

// Both band edges are inclusive. NaN and huge negatives go to the lower edge, and values outside
// the band take the nearer edge, so 435.125 on VHF becomes 174.
TEST(ClampFreq, KeepsBothEdgesAndTakesTheNearerOne) {
    ModelState uhf;
    ModelState vhf;
    SetBand(vhf, "136 - 174 MHz");
    struct Case {
        const ModelState& model;
        double mhz;
        double clamped;
    };
    for (const auto& [model, mhz, clamped] : {
             Case{uhf, 399.99999, 400},
             Case{uhf, 400, 400},
             Case{uhf, 435.125, 435.125},
             Case{uhf, 480, 480},
             Case{uhf, 480.00001, 480},
             Case{uhf, -1e300, 400},
             Case{uhf, std::nan(""), 400},
             Case{vhf, 100, 136},
             Case{vhf, 435.125, 174},
         })
        EXPECT_EQ(ClampFreq(model, mhz), clamped) << mhz;
}

// The value is formatted after clamping, so 479.999999 rounds up to 480.00000. Unreadable text
// becomes the lower edge.
TEST(ClampFreqText, FormatsTheClampedValue) {
    const ModelState model;
    struct Case {
        const char* text;
        const char* clamped;
    };
    for (const auto& [text, clamped] : {
             Case{"435.125", "435.12500"},
             Case{"479.999999", "480.00000"},
             Case{"500", "480.00000"},
             Case{"0", "400.00000"},
             Case{"abc", "400.00000"},
         })
        EXPECT_EQ(ClampFreqText(model, text), clamped) << text;
}

// Input, whether to warn, the model's quiet flag, the expected text, and the expected count of
// out-of-range warnings.
struct CheckCase {
    const char* value;
    bool warn;
    bool quiet;
    const char* checked;
    int warnings;
};

// A warning appears only when the value was clamped or unreadable, warn is true and
// QuietRangeCheck is 0. Values such as 480 and 435.123456 are only reformatted and raise no
// warning.
TEST_F(FreqCodec, CheckFreqValueClampsAndWarnsOnceWhenAsked) {
    for (const auto& c : {
             CheckCase{"399.99999", true, false, "400.00000", 1},
             CheckCase{"480.00001", true, false, "480.00000", 1},
             CheckCase{"400.00000", true, false, "400.00000", 0},
             CheckCase{"480.00000", true, false, "480.00000", 0},
             CheckCase{"480", true, false, "480.00000", 0},
             CheckCase{"435.123456", true, false, "435.12346", 0},
             CheckCase{"abc", true, false, "400.00000", 1},
             CheckCase{"399.99999", false, false, "400.00000", 0},
             CheckCase{"abc", false, false, "400.00000", 0},
             CheckCase{"480.00001", true, true, "480.00000", 0},
             CheckCase{"abc", true, true, "400.00000", 0},
         }) {
        prompter.shown.clear(), prompter.kinds.clear();
        ctx.model.QuietRangeCheck = c.quiet ? 1 : 0;
        EXPECT_EQ(CheckFreqValue(ctx, c.value, c.warn), c.checked) << c.value;
        EXPECT_EQ(outOfRangeWarnings(), c.warnings) << c.value << " warn " << c.warn;
    }
}

// CheckFreq and FreqStoredText report clamping or a non-numeric value in their result instead of
// prompting.
TEST_F(FreqCodec, TheCodecSaysWhatItDidAndShowsNothing) {
    struct Case {
        const char* value;
        const char* text;
        bool clamped;
    };
    for (const auto& c : {Case{"435.125", "435.12500", false}, Case{"500", "480.00000", true},
                          Case{"abc", "400.00000", true}}) {
        const CheckedFreq checked = CheckFreq(ctx.model, c.value);
        EXPECT_EQ(checked.text, c.text) << c.value;
        EXPECT_EQ(checked.clamped, c.clamped) << c.value;
    }
    EXPECT_EQ(FreqStoredText(ctx.model, "ABCDEFGH").notNumeric, true);
    EXPECT_EQ(FreqStoredText(ctx.model, "43512500").text, "435.12500");
    EXPECT_TRUE(prompter.shown.empty());
}

// The warning follows LanguageIndex and quotes the band set at the time of the call.
TEST_F(FreqCodec, WarningSpeaksTheCurrentLanguage) {
    ctx.lang.LanguageIndex = kChinese;
    SetBand(ctx.model, "136 - 174 MHz");
    EXPECT_EQ(CheckFreqValue(ctx, "100", true), "136.00000");
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0],
              "频率超出范围。\r\n对讲机的频段为 136 - 174 MHz，已取频段内最近的频率。");
}

// Appends a channel to the working document by bumping ChannelCount. Its receive frequency is
// fixed, and its transmit text is the one given.
class ReclampTx : public FreqCodec {
  protected:
    void addChannel(const char* tx) {
        auto& ch =
            ctx.doc.working.Channels[static_cast<std::size_t>(ctx.doc.working.ChannelCount++)];
        ch.RxFrequency.set("43512500");
        ch.TxFrequency.set(tx);
    }
    std::string tx(std::size_t i) const { return ctx.doc.working.Channels[i].TxFrequency.value(); }
};

// Only entries below ChannelCount are clamped. FFFFFFFF and empty stay blank, and the short
// 4351250 is rewritten as eight digits. Receive frequencies are untouched. Subscribers hear one
// announcement for the whole pass, and no message is shown.
TEST_F(ReclampTx, ClampsUsedChannelsSilentlyAndKeepsBlanks) {
    addChannel("43512500");
    addChannel("49000000");
    addChannel("FFFFFFFF");
    addChannel("");
    addChannel("4351250");
    ctx.doc.working.Channels[5].TxFrequency.set("49000000"); // beyond ChannelCount
    int refreshed = 0;
    const auto windows = ctx.history.subscribe([&] { ++refreshed; });

    ReclampTxFrequencies(ctx);

    EXPECT_EQ(tx(0), "43512500");
    EXPECT_EQ(tx(1), "48000000");
    EXPECT_EQ(tx(2), "FFFFFFFF");
    EXPECT_EQ(tx(3), "");
    EXPECT_EQ(tx(4), "43512500");
    EXPECT_EQ(tx(5), "49000000");
    EXPECT_EQ(ctx.doc.working.Channels[1].RxFrequency.value(), "43512500");
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(prompter.shown.empty());
}

// Clamping uses the band current at the call: 435.125 becomes 174 on VHF, while 150 stays as it
// is.
TEST_F(ReclampTx, FollowsTheCurrentBand) {
    addChannel("43512500");
    addChannel("15000000");
    SetBand(ctx.model, "136 - 174 MHz");
    ReclampTxFrequencies(ctx);
    EXPECT_EQ(tx(0), "17400000");
    EXPECT_EQ(tx(1), "15000000");
}

// An unreadable transmit frequency is stored as the lower edge, and one Not IsNumeric message is
// shown.
TEST_F(ReclampTx, BrokenTxBecomesTheLowerBandEdge) {
    addChannel("GARBAGE");
    ReclampTxFrequencies(ctx);
    EXPECT_EQ(tx(0), "40000000");
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0], "Not IsNumeric");
}

// A count of 40 is limited to kMaxChannels entries, all of which are clamped. A negative count
// clamps nothing.
TEST_F(ReclampTx, ChannelCountFromABrokenFileStaysWithinTheRecord) {
    for (auto& ch : ctx.doc.working.Channels)
        ch.TxFrequency.set("49000000");
    ctx.doc.working.ChannelCount = 40;
    ReclampTxFrequencies(ctx);
    for (std::size_t i = 0; i < kMaxChannels; ++i)
        EXPECT_EQ(tx(i), "48000000") << i;

    ctx.doc.working.Channels[0].TxFrequency.set("49000000");
    ctx.doc.working.ChannelCount = -3;
    ReclampTxFrequencies(ctx);
    EXPECT_EQ(tx(0), "49000000");
}

} // namespace
} // namespace orvik
