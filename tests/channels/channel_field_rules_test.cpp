/*
 * Tests SetChannelField, which stores a cell text into a channel and applies the rules tied to
 * that field. Each Rule gives a setup for a fresh channel on 435.12500, the column and text to
 * store, and the changes expected. check compares the whole record, so a rule that changes any
 * other field fails. Texts are matched exactly against the lists of the current language.
 */
#include "channel_fixture.h"
#include "channels/channel_columns.h"
#include "channels/channel_ops.h"

#include <functional>

namespace orvik {
namespace {

using Change = std::function<void(ChannelRecord&)>;

struct Rule {
    const char* name;
    Change before; // from a new channel on 435.12500
    int column;
    const char* value;
    Change after; // what the rule changes; every other field stays
};

// Sets both tone codes in one step, decode first.
void tones(ChannelRecord& r, const char* rx, const char* tx) {
    r.RxTone.set(rx), r.TxTone.set(tx);
}

// Used as the setup when none is needed, or as the expected change when the whole record must stay
// as it was.
const Change kNothing = [](ChannelRecord&) {};

class ChannelFieldRules : public test::ChannelFixture {
  protected:
    // Each call empties the table and appends channel 1, so every rule starts from the same
    // default record.
    void check(const Rule& rule) {
        plug().ChannelCount = 0;
        AppendChannel(ctx, 1, "435.12500");
        ChannelRecord rec = entry(1);
        rule.before(rec);
        ChannelRecord expected = rec;
        // expected is derived from the set-up record, so a rule lists only the fields it changes.
        rule.after(expected);
        SetChannelField(ctx, rec, rule.column, rule.value);
        EXPECT_EQ(rec, expected) << rule.name;
    }
};

TEST_F(ChannelFieldRules, ToneCopyRulesRunInTheirOrder) {
    // A tone is copied to the other side only when both codes were FFFF before. Replacing a tone,
    // or setting one beside an existing code, leaves the other side alone. Leaving decode at none
    // drops a repeater lock-out (2) to carrier (1), and so does an encode of none while decode is
    // none. A decode tone keeps the lock-out.
    const Rule rules[] = {
        {"decode while encode is none: encode follows", kNothing, kColRxTone, "D023N",
         [](auto& r) { tones(r, "0201", "0201"); }},
        {"decode none afterwards: encode stays", [](auto& r) { tones(r, "0201", "0201"); },
         kColRxTone, "None", [](auto& r) { r.RxTone.set("FFFF"); }},
        {"decode over a decode: encode stays none", [](auto& r) { tones(r, "0108", "FFFF"); },
         kColRxTone, "D023I", [](auto& r) { r.RxTone.set("0301"); }},
        {"decode beside an encode: encode stays", [](auto& r) { tones(r, "FFFF", "0100"); },
         kColRxTone, "88.5", [](auto& r) { r.RxTone.set("0108"); }},
        {"encode while decode is none: decode follows", kNothing, kColTxTone, "100",
         [](auto& r) { tones(r, "83E8", "83E8"); }},
        {"encode over an encode: decode stays none", [](auto& r) { tones(r, "FFFF", "0108"); },
         kColTxTone, "67.0", [](auto& r) { r.TxTone.set("0100"); }},
        {"encode beside a decode: decode stays", [](auto& r) { tones(r, "0201", "FFFF"); },
         kColTxTone, "88.5", [](auto& r) { r.TxTone.set("0108"); }},
        {"no decode tone: repeater lock-out falls back to carrier",
         [](auto& r) { r.BusyLockout = 2; }, kColRxTone, "None",
         [](auto& r) { r.BusyLockout = 1; }},
        {"a decode tone keeps the repeater lock-out", [](auto& r) { r.BusyLockout = 2; },
         kColRxTone, "88.5", [](auto& r) { tones(r, "0108", "0108"); }},
        {"encode none on an empty decode also falls back", [](auto& r) { r.BusyLockout = 2; },
         kColTxTone, "None", [](auto& r) { r.BusyLockout = 1; }},
    };
    for (const auto& rule : rules)
        check(rule);
}

TEST_F(ChannelFieldRules, TextThatNamesNoToneKeepsTheCode) {
    // Unlisted DCS names included: the codec would make them D017 of their polarity.
    for (const char* text : {"", "abc", "D024N", "N", "D999I", "D999N", "d023n", "None "}) {
        // The two codes differ, so a tone copied by mistake would show.
        check({text, [](auto& r) { tones(r, "0108", "0131"); }, kColRxTone, text, kNothing});
        check({text, [](auto& r) { tones(r, "0108", "0131"); }, kColTxTone, text, kNothing});
    }
}

TEST_F(ChannelFieldRules, EveryOtherFieldByItsTexts) {
    // A text outside a list does not always leave its field alone: low stores power 1, and both
    // stores PTT ID 0. An unmute text of the family not offered for the current decode tone is
    // ignored. Signalling None resets lock-out and unmute to 0. The text MDC keeps the signalling
    // value but still applies the carrier fallback. Autodial memory is stored one less, and a call
    // relation that does not fit 16 bits is ignored.
    const Rule rules[] = {
        {"TX cleared", [](auto& r) { r.TxUnset = 0, r.Reverse = 1, r.TxTone.set("0108"); },
         kColTxFrequency, "",
         [](auto& r) {
             // Clearing TX also clears its tone and reverse and sets TxUnset, while entering a TX
             // clears TxUnset.
             r.TxFrequency.set("FFFFFFFF"), r.TxUnset = 1, r.TxTone.set("FFFF"), r.Reverse = 0;
         }},
        {"TX entered", kNothing, kColTxFrequency, "436.00000",
         [](auto& r) { r.TxFrequency.set("43600000"), r.TxUnset = 0; }},
        {"RX entered", kNothing, kColRxFrequency, "440.00125",
         [](auto& r) { r.RxFrequency.set("44000125"); }},
        {"power low", kNothing, kColTxPower, "Low", [](auto& r) { r.TxPower = 0; }},
        {"power other", [](auto& r) { r.TxPower = 0; }, kColTxPower, "low",
         [](auto& r) { r.TxPower = 1; }},
        {"scan del", kNothing, kColScanAdd, "Del", [](auto& r) { r.ScanAdd = 0; }},
        {"scan add", [](auto& r) { r.ScanAdd = 0; }, kColScanAdd, "Add",
         [](auto& r) { r.ScanAdd = 1; }},
        {"signalling none clears what needs it",
         [](auto& r) { r.OptSignal = 1, r.BusyLockout = 3, r.SpUnmute = 2; }, kColOptSignal, "None",
         [](auto& r) { r.OptSignal = 0, r.BusyLockout = 0, r.SpUnmute = 0; }},
        {"signalling FleetSync", kNothing, kColOptSignal, "FleetSync",
         [](auto& r) { r.OptSignal = 2; }},
        {"signalling other text: only the lock-out fallback",
         [](auto& r) { r.OptSignal = 1, r.BusyLockout = 2; }, kColOptSignal, "MDC",
         [](auto& r) { r.BusyLockout = 1; }},
        {"PTT ID EOT", kNothing, kColPttId, "EOT", [](auto& r) { r.PttId = 2; }},
        {"PTT ID other text is off", [](auto& r) { r.PttId = 3; }, kColPttId, "both",
         [](auto& r) { r.PttId = 0; }},
        {"narrow", kNothing, kColChannelSpacing, "12.5K(Narrow)",
         [](auto& r) { r.ChannelSpacing = 0; }},
        {"wide", [](auto& r) { r.ChannelSpacing = 0; }, kColChannelSpacing, "25K(Wide)",
         [](auto& r) { r.ChannelSpacing = 1; }},
        {"unmute of the carrier family", kNothing, kColSpUnmute, "Carrier or Opt.Sig",
         [](auto& r) { r.SpUnmute = 2; }},
        {"unmute of the other family is no entry", kNothing, kColSpUnmute, "QT/DQT + Opt.Sig.",
         kNothing},
        {"unmute of the tone family", [](auto& r) { r.RxTone.set("0108"); }, kColSpUnmute,
         "QT/DQT + Opt.Sig.", [](auto& r) { r.SpUnmute = 1; }},
        {"lock-out repeater", kNothing, kColBusyLockout, "Repeater",
         [](auto& r) { r.BusyLockout = 2; }},
        {"lock-out option signalling is not picked", [](auto& r) { r.BusyLockout = 1; },
         kColBusyLockout, "Option Signalling", kNothing},
        {"autodial memory is stored one less", kNothing, kColAutodialMemory, "3",
         [](auto& r) { r.AutodialMemory = 2; }},
        {"autodial memory that is no number", kNothing, kColAutodialMemory, "x", kNothing},
        {"reverse", kNothing, kColReverse, "1", [](auto& r) { r.Reverse = 1; }},
        {"scan add box", kNothing, kColScanAddCheck, "0", [](auto& r) { r.ScanAdd = 0; }},
        {"call 1", kNothing, kColCall1, "5", [](auto& r) { r.Call1 = 5; }},
        {"relation beyond a 16-bit value", kNothing, kColCallRelation, "70000", kNothing},
    };
    for (const auto& rule : rules)
        check(rule);
}

TEST_F(ChannelFieldRules, TextsAreThoseOfTheCurrentLanguage) {
    // In Chinese only the Chinese texts match: 低 stores power 0 while Low gives 1, and the English
    // None names no tone, so the decode code stays.
    ctx.lang.LanguageIndex = kChinese;
    check({"低", kNothing, kColTxPower, "低", [](auto& r) { r.TxPower = 0; }});
    check({"Low", [](auto& r) { r.TxPower = 0; }, kColTxPower, "Low",
           [](auto& r) { r.TxPower = 1; }});
    check({"无", [](auto& r) { tones(r, "0108", "0108"); }, kColRxTone, "无",
           [](auto& r) { r.RxTone.set("FFFF"); }});
    check({"None", [](auto& r) { tones(r, "0108", "0108"); }, kColRxTone, "None", kNothing});
}

} // namespace
} // namespace orvik
