/*
 * Tests how a stored channel field becomes the text of a cell and of a choice list, in English and
 * in Chinese. ChannelCellText maps a stored value to its list entry, and GridCellText also blanks
 * the TX columns of a channel without TX. ChannelChoiceList and SetChannelField must round-trip:
 * each offered text, once stored, reads back as the same text.
 */
#include "channel_fixture.h"
#include "channels/channel_cell_text.h"
#include "channels/channel_columns.h"

#include <functional>

namespace orvik {
namespace {

using ChannelCellTexts = test::ChannelFixture;

// One case holds a setter for the record, the column to read, and the text expected in each
// language. The text is empty when the value falls outside the list.
struct Shown {
    std::function<void(ChannelRecord&)> set;
    int column;
    const char* english;
    const char* chinese;
};

TEST_F(ChannelCellTexts, EachStoredValueShowsItsEntryAndNoneBeyondTheList) {
    // Stored values index their list: TxPower 0 is Low, while 2 and −1 show nothing.
    // AutodialMemory 7 reads as 8. The unmute texts depend on the decode tone: value 1 on a
    // channel without a decode tone is a carrier text, and value 2 with RxTone 0201 is a QT/DQT
    // text.
    const Shown cases[] = {
        {[](auto& r) { r.TxPower = 0; }, kColTxPower, "Low", "低"},
        {[](auto& r) { r.TxPower = 2; }, kColTxPower, "", ""},
        {[](auto& r) { r.TxPower = -1; }, kColTxPower, "", ""},
        {[](auto& r) { r.ScanAdd = 1; }, kColScanAdd, "Add", "添加"},
        {[](auto& r) { r.ScanAdd = 0; }, kColScanAdd, "Del", "删除"},
        {[](auto& r) { r.ScanAdd = 2; }, kColScanAdd, "", ""},
        {[](auto& r) { r.OptSignal = 2; }, kColOptSignal, "FleetSync", "FleetSync"},
        {[](auto& r) { r.OptSignal = 3; }, kColOptSignal, "", ""},
        {[](auto& r) { r.PttId = 3; }, kColPttId, "Both", "Both"},
        {[](auto& r) { r.PttId = 7; }, kColPttId, "", ""},
        {[](auto& r) { r.ChannelSpacing = 0; }, kColChannelSpacing, "12.5K(Narrow)", "12.5K(窄带)"},
        {[](auto& r) { r.ChannelSpacing = 5; }, kColChannelSpacing, "", ""},
        {[](auto& r) { r.SpUnmute = 1; }, kColSpUnmute, "Carrier + Opt.Sig.", "载波+可选信令"},
        {[](auto& r) { r.SpUnmute = 2, r.RxTone.set("0201"); }, kColSpUnmute, "QT/DQT or Opt.Sig",
         "QT/DQT或可选信令"},
        {[](auto& r) { r.SpUnmute = 3; }, kColSpUnmute, "", ""},
        {[](auto& r) { r.BusyLockout = 3; }, kColBusyLockout, "Option Signalling", "可选信令"},
        {[](auto& r) { r.BusyLockout = 4; }, kColBusyLockout, "", ""},
        {[](auto& r) { r.AutodialMemory = 7; }, kColAutodialMemory, "8", "8"},
        {[](auto& r) { r.CallRelation = 1; }, kColCallRelation, "Or", "或"},
        {[](auto& r) { r.Call2 = 0; }, kColCall2, "Off", "关"},
        {[](auto& r) { r.Call2 = 16; }, kColCall2, "16", "16"},
        {[](auto& r) { r.Call2 = 17; }, kColCall2, "", ""},
        {[](auto& r) { r.RxTone.set("FFFF"); }, kColRxTone, "None", "无"},
        {[](auto& r) { r.RxTone.set("0008"); }, kColRxTone, "88.5", "88.5"},
        {[](auto& r) { r.TxTone.set("0209"); }, kColTxTone, "D050N", "D050N"},
        {[](auto& r) { r.TxTone.set("0274"); }, kColTxTone, "", ""},
        {[](auto& r) { r.TxFrequency.set("FFFFFFFF"); }, kColTxFrequency, "", ""},
        {[](auto& r) { r.RxFrequency.set("43512500"); }, kColRxFrequency, "435.12500", "435.12500"},
    };
    for (const auto& c : cases) {
        ChannelRecord rec;
        // Every case starts without a decode tone, so the unmute column uses its carrier texts
        // unless the setter adds a tone.
        rec.RxTone.set("FFFF");
        c.set(rec);
        // The copy checks that reading a cell leaves the record unchanged.
        const ChannelRecord before = rec;
        for (int lang : {kEnglish, kChinese}) {
            ctx.lang.LanguageIndex = lang;
            EXPECT_EQ(ChannelCellText(ctx, c.column, rec), lang == kEnglish ? c.english : c.chinese)
                << c.column << " " << c.english;
        }
        EXPECT_EQ(rec, before);
    }
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(ChannelCellTexts, TheGridBlanksTheEncodeOfAChannelWithoutTx) {
    ChannelRecord rec;
    rec.TxTone.set("0108");
    // An empty TX and FFFFFFFF both count as no TX, and the TX tone is then hidden too, even
    // though 0108 is stored.
    for (const char* tx : {"", "FFFFFFFF"}) {
        rec.TxFrequency.set(tx);
        EXPECT_EQ(GridCellText(ctx, kColTxTone, rec), "") << tx;
        EXPECT_EQ(GridCellText(ctx, kColTxFrequency, rec), "") << tx;
    }
    rec.TxFrequency.set("43512500");
    EXPECT_EQ(GridCellText(ctx, kColTxTone, rec), "88.5");
}

TEST_F(ChannelCellTexts, ListsOfferTheTextsTheRulesAccept) {
    // Whatever a list offers, picking it stores the value whose text it is. (The call lists
    // store their index, not their text.)
    ChannelRecord rec;
    // A decode tone and a TX frequency are set, so the lists are built for a channel that has
    // both.
    rec.RxTone.set("0108");
    rec.TxFrequency.set("43512500");
    for (int lang : {kEnglish, kChinese}) {
        ctx.lang.LanguageIndex = lang;
        for (int column : {kColRxTone, kColTxTone, kColTxPower, kColScanAdd, kColOptSignal,
                           kColPttId, kColChannelSpacing, kColSpUnmute, kColAutodialMemory}) {
            const auto list = ChannelChoiceList(ctx, column, rec);
            ASSERT_FALSE(list.empty()) << column;
            for (const auto& text : list) {
                ChannelRecord picked = rec;
                SetChannelField(ctx, picked, column, text);
                EXPECT_EQ(ChannelCellText(ctx, column, picked), text) << column << " " << text;
            }
        }
    }
    // This overload takes no record, and the count pins the length of the tone list.
    EXPECT_EQ(ChannelChoiceList(ctx, kColRxTone).size(), 283u);
}

} // namespace
} // namespace orvik
