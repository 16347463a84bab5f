/*
 * Checks the optional features helpers, which turn stored settings into list entries, check-box
 * states and text-box contents and back, with one numeric store id for each control. ShowOptValue
 * maps a stored value to an entry index and, for some lists, to a normalised value to write back.
 * SaveOptFeat and SaveOptFeatText write by store id, some ids reach the companion settings rather
 * than the plug, and both report false for ids they do not know. The fixture loads the main texts
 * and holds an English and a Chinese language state.
 */
#include "editors/opt_features_values.h"

#include "app/texts.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

struct OptFeaturesValues : ::testing::Test {
    Texts texts;
    LanguageState english, chinese;
    OptFeaturesValues() {
        LoadMainTexts(texts);
        chinese.LanguageIndex = kChinese;
    }
    const OptFeaturesTexts& t() const { return texts.opt; }
};

// Every list control, used to prove that storing into one list touches no other.
constexpr OptList kAllLists[] = {
    OptList::TimeOutTimer,        OptList::TotWarningTime,
    OptList::SquelchLevel,        OptList::VoicePrompt,
    OptList::TailEliminationType, OptList::SquelchTailNoSignalling,
    OptList::BatterySave,         OptList::VoxLevel,
    OptList::VoxDelayTime,        OptList::MicSensitivity,
    OptList::MicNoiseReduction,   OptList::PttIdType,
    OptList::PttIdTiming,         OptList::CallResponse,
};

TEST_F(OptFeaturesValues, ListsOfferTheirEntriesInBothLanguagesUnderTheirStoreIds) {
    const struct {
        OptList list;
        int storeId;
        std::size_t count;
        int probe; // an entry to look at
        const char *english, *chinese;
    } cases[] = {
        {OptList::TimeOutTimer, 1, 41, 0, "Off", "关"},
        {OptList::TimeOutTimer, 1, 41, 40, "600", "600"},
        {OptList::TotWarningTime, 2, 6, 0, "5", "5"},
        {OptList::TotWarningTime, 2, 6, 5, "10", "10"},
        {OptList::SquelchLevel, 3, 10, 9, "9", "9"},
        {OptList::VoicePrompt, 5, 3, 1, "Chinese", "中文"},
        {OptList::VoicePrompt, 5, 3, 2, "English", "英文"},
        {OptList::TailEliminationType, 208, 4, 2, "180 Degree", "180度"},
        {OptList::SquelchTailNoSignalling, 206, 3, 1, "55.2 Hz", "55.2 Hz"},
        {OptList::BatterySave, 207, 4, 3, "1:16", "1:16"},
        {OptList::VoxLevel, 15, 9, 0, "1", "1"},
        {OptList::VoxDelayTime, 16, 28, 0, "0.3", "0.3"},
        {OptList::VoxDelayTime, 16, 28, 17, "2.0", "2.0"},
        {OptList::VoxDelayTime, 16, 28, 27, "3.0", "3.0"},
        {OptList::MicSensitivity, 4, 2, 1, "High", "高"},
        {OptList::MicNoiseReduction, 205, 3, 2, "High Noise Reduction", "降噪高"},
        {OptList::PttIdType, 10, 2, 1, "FleetSync", "FleetSync"},
        {OptList::PttIdTiming, 11, 3, 2, "Both", "Both"},
        {OptList::CallResponse, 22, 6, 5, "Vibration + Chord2", "振动+和弦2"},
    };
    // Both languages must offer the same number of entries, so an index means the same value in
    // either.
    for (const auto& c : cases) {
        const auto en = OptListEntries(c.list, t(), english);
        const auto zh = OptListEntries(c.list, t(), chinese);
        ASSERT_EQ(en.size(), c.count) << c.english;
        ASSERT_EQ(zh.size(), c.count) << c.english;
        EXPECT_EQ(en[static_cast<std::size_t>(c.probe)], c.english);
        EXPECT_EQ(zh[static_cast<std::size_t>(c.probe)], c.chinese);
        EXPECT_EQ(StoreId(c.list), c.storeId) << c.english;
    }
}

TEST_F(OptFeaturesValues, StoredValueShowsAsEntryOrIsKept) {
    // An empty optional means the stored value is shown as it is and needs no rewrite; a set one
    // is the value the list falls back to, such as 5 for the TOT warning or 1 for the VOX level.
    const std::optional<int16_t> kept;
    const struct {
        OptList list;
        int16_t stored;
        int index;
        std::optional<int16_t> normalised;
        const char* text;
    } cases[] = {
        {OptList::TimeOutTimer, 0, 0, kept, "Off"},
        {OptList::TimeOutTimer, 1, 1, kept, "15"},
        {OptList::TimeOutTimer, 40, 40, kept, "600"},
        {OptList::TimeOutTimer, 41, -1, kept, "615"},
        {OptList::TimeOutTimer, -2, 0, kept, "Off"},
        {OptList::TotWarningTime, 7, 2, kept, "7"},
        {OptList::TotWarningTime, 0, 0, 5, "5"},
        {OptList::TotWarningTime, 4, 0, 5, "5"},
        {OptList::TotWarningTime, 11, 0, 5, "5"},
        {OptList::SquelchLevel, 0, 0, kept, "0"},
        {OptList::SquelchLevel, 12, -1, kept, "12"},
        {OptList::VoicePrompt, 2, 2, kept, "English"},
        {OptList::VoicePrompt, 3, -1, kept, "Russian"},
        {OptList::VoicePrompt, 9, -1, kept, ""},
        {OptList::TailEliminationType, 3, 3, kept, "240 Degree"},
        {OptList::TailEliminationType, 4, -1, kept, ""},
        {OptList::SquelchTailNoSignalling, 2, 2, kept, "259.2 Hz"},
        {OptList::SquelchTailNoSignalling, 200, -1, kept, ""},
        {OptList::BatterySave, -1, -1, kept, ""},
        {OptList::VoxLevel, 9, 8, kept, "9"},
        {OptList::VoxLevel, 0, 0, 1, "1"},
        {OptList::VoxLevel, 10, 0, 1, "1"},
        {OptList::VoxDelayTime, 17, 17, kept, "2.0"},
        {OptList::VoxDelayTime, 28, -1, kept, "3.1"},
        {OptList::VoxDelayTime, -1, -1, kept, ""},
        {OptList::MicSensitivity, 2, -1, kept, ""},
        {OptList::MicNoiseReduction, 5, 0, 0, "Through"},
        {OptList::MicNoiseReduction, -1, 0, 0, "Through"},
        {OptList::PttIdType, 2, 0, 0, "DTMF"},
        {OptList::PttIdType, -1, -1, kept, ""},
        {OptList::PttIdTiming, 3, 0, 0, "BOT"},
        {OptList::CallResponse, 5, 5, kept, "Vibration + Chord2"},
        {OptList::CallResponse, 7, 0, 0, "Off"},
        {OptList::CallResponse, -1, -1, kept, ""},
    };
    // Index -1 means no entry matches, yet a text may still be derived, as time-out 41 shows 615
    // and VOX delay 28 shows 3.1; values with no known text show empty, and time-out -2 shows Off
    // at index 0 without being rewritten.
    for (const auto& c : cases) {
        const OptShown shown = ShowOptValue(c.list, c.stored);
        const std::string where = c.text + std::string(" from ") + std::to_string(c.stored);
        EXPECT_EQ(shown.index, c.index) << where;
        EXPECT_EQ(shown.normalised, c.normalised) << where;
        EXPECT_EQ(OptValueText(c.list, c.stored, t(), english), c.text) << where;
    }
    EXPECT_EQ(OptValueText(OptList::VoicePrompt, 3, t(), chinese), "俄文");
}

// Every entry of every list stores a value that shows that entry again, and nothing but its
// own field changes.
TEST_F(OptFeaturesValues, EachEntryStoresAValueThatShowsItAgain) {
    // Every list is first set to 99, so a store that writes the wrong field shows up as a 99 that
    // changed.
    for (const OptList list : kAllLists) {
        const auto entries = OptListEntries(list, t(), english);
        for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
            const std::string entry = entries[static_cast<std::size_t>(i)];
            CodePlug plug;
            CompanionSettings companion;
            for (const OptList other : kAllLists)
                SaveOptFeat(plug, companion, StoreId(other), 99);
            // The value from OptEntryValue must read back as entry i with nothing to normalise,
            // each other list must still hold 99, and the companion settings must stay at their
            // defaults.
            ASSERT_TRUE(SaveOptFeat(plug, companion, StoreId(list), OptEntryValue(list, i)));
            const OptShown shown = ShowOptValue(list, OptListValue(list, plug));
            EXPECT_EQ(shown.index, i) << entry;
            EXPECT_FALSE(shown.normalised) << entry;
            for (const OptList other : kAllLists) {
                if (other != list) {
                    EXPECT_EQ(OptListValue(other, plug), 99) << entry;
                }
            }
            EXPECT_EQ(companion, CompanionSettings{});
        }
    }
    // Index and stored value differ where a list starts above 0: TOT warning entry 0 stores 5 and
    // VOX level entry 0 stores 1.
    const struct {
        OptList list;
        int index;
        int16_t stored;
    } picks[] = {
        {OptList::TimeOutTimer, 0, 0},   {OptList::TimeOutTimer, 40, 40},
        {OptList::TotWarningTime, 0, 5}, {OptList::VoxLevel, 0, 1},
        {OptList::VoxDelayTime, 0, 0},   {OptList::VoxDelayTime, 27, 27},
    };
    for (const auto& p : picks)
        EXPECT_EQ(OptEntryValue(p.list, p.index), p.stored);
}

TEST_F(OptFeaturesValues, CheckBoxesStoreTheirStateAndTheLocksTheOpposite) {
    const struct {
        OptCheck box;
        int storeId;
        bool hidden;
    } boxes[] = {
        {OptCheck::VoxFunction, 14, false},       {OptCheck::CancelOperation, 17, false},
        {OptCheck::VoxProceedTone, 18, false},    {OptCheck::Beep, 7, true},
        {OptCheck::ScramblerActivation, 8, true}, {OptCheck::ScramblerBackup, 9, true},
        {OptCheck::FrequencyShow, 19, true},      {OptCheck::CloneMode, 20, true},
        {OptCheck::Compander, 23, true},          {OptCheck::BandExtension, 24, true},
        {OptCheck::AlertLocked, 104, true},       {OptCheck::FunctionLocked, 105, true},
        {OptCheck::ResetAllowed, 106, true},
    };
    for (const auto& b : boxes) {
        EXPECT_EQ(StoreId(b.box), b.storeId);
        EXPECT_EQ(IsHidden(b.box), b.hidden) << b.storeId;
        CodePlug plug;
        CompanionSettings companion{1, 1, 0};
        // Storing 1, 0 and then 1 shows that each state is read back, not only a last write that
        // happens to match a default.
        for (const int state : {1, 0, 1}) {
            ASSERT_TRUE(SaveOptFeat(plug, companion, b.storeId, state));
            EXPECT_EQ(OptCheckState(b.box, plug, companion), state == 1) << b.storeId;
        }
    }
    // Saving 1 into both locks and the band extension leaves the plug at its default and turns the
    // companion from {1,1,0} into {0,0,1}, so the locks are kept inverted in the companion.
    CodePlug plug;
    CompanionSettings companion{1, 1, 0};
    SaveOptFeat(plug, companion, 104, 1);
    SaveOptFeat(plug, companion, 105, 1);
    SaveOptFeat(plug, companion, 24, 1);
    EXPECT_EQ(companion, (CompanionSettings{0, 0, 1}));
    EXPECT_EQ(plug, CodePlug{});
}

TEST_F(OptFeaturesValues, TextBoxesStoreSixteenCharactersAndUnknownIdsNothing) {
    CodePlug plug;
    CompanionSettings companion;
    ASSERT_TRUE(SaveOptFeatText(plug, 12, "12345"));
    // Id 12 holds the begin-of-transmission code; a 17-character text is cut to its first 16
    // characters.
    ASSERT_TRUE(SaveOptFeatText(plug, 13, "0123456789ABCDEFG"));
    EXPECT_EQ(plug.Options.BeginOfTxCode, FixedText<16>::of("12345"));
    EXPECT_EQ(OptTextValue(OptText::EndOfTx, plug), "0123456789ABCDEF");
    const CodePlug before = plug;
    // Unknown ids, here 0, 6, 21 and 12345, are refused by both savers and change neither the plug
    // nor the companion.
    for (const int id : {0, 6, 21, 12345}) {
        EXPECT_FALSE(SaveOptFeat(plug, companion, id, 1)) << id;
        EXPECT_FALSE(SaveOptFeatText(plug, id, "X")) << id;
    }
    EXPECT_EQ(plug, before);
    EXPECT_EQ(companion, CompanionSettings{});
}

} // namespace
} // namespace orvik
