/*
 * Builds a document in which every field the radio holds differs from a blank record, encodes it
 * with EncodeImage into a write start image, and decodes that image back with test::DecodeInto.
 * The decoded channels, option groups and whole plug must equal what was sent, and the band must
 * come back unchanged. The companion settings come back with the first value set to 1. Encoding
 * the decoded result again must reproduce the same image, so encoding and decoding undo each other
 * for these fields.
 */
#include "link/radio_image.h"

#include "codeplug/models.h"
#include "image_fixtures.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::Channel;

// Holds one channel as table data. The strings feed the frequency and tone texts, and MakeChannel
// copies the numbers into the record fields of the same names.
struct ChannelRow {
    int number;
    const char* rx;
    const char* tx;
    const char* rxTone;
    const char* txTone;
    int16_t power, spacing, busy, pttId, scan, reverse, talkAround, optSignal, relation, call1,
        call2;
};

// Channel numbers ascend, as a read leaves them.
const ChannelRow kChannels[] = {
    {1, "13600000", "17400000", "FFFF", "FFFF", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {2, "43312500", "FFFFFFFF", "0108", "0108", 1, 1, 1, 1, 1, 0, 0, 1, 0, 1, 0},
    {4, "40000000", "48000000", "0301", "0201", 1, 0, 2, 2, 0, 1, 0, 1, 1, 16, 16},
    {7, "45000625", "45500625", "82A3", "FFFF", 0, 1, 0, 3, 1, 0, 1, 0, 1, 0, 9},
    {9, "20000000", "26000000", "0131", "0373", 1, 1, 2, 0, 1, 1, 1, 1, 0, 8, 0},
    {12, "17400000", "13600000", "FFFF", "8FFF", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0},
    {16, "47999990", "47999990", "0100", "0100", 1, 1, 0, 3, 1, 1, 1, 1, 1, 15, 2},
};

// Builds the record through test::Channel with both frequencies, then overwrites the tones and
// every numeric field from the row.
ChannelRecord MakeChannel(const ChannelRow& r) {
    ChannelRecord ch = Channel(r.number, r.rx, r.tx);
    ch.RxTone.set(r.rxTone);
    ch.TxTone.set(r.txTone);
    ch.TxPower = r.power, ch.ChannelSpacing = r.spacing, ch.BusyLockout = r.busy;
    ch.PttId = r.pttId, ch.ScanAdd = r.scan, ch.Reverse = r.reverse;
    ch.TalkAround = r.talkAround, ch.OptSignal = r.optSignal, ch.CallRelation = r.relation;
    ch.Call1 = r.call1, ch.Call2 = r.call2;
    return ch;
}

// Everything the radio holds set to something other than a blank record's value; what
// it does not hold is left blank, since a read has nowhere to take it from.
CodePlug RichDocument() {
    CodePlug p;
    for (const auto& row : kChannels)
        test::AddChannel(p, MakeChannel(row));

    OptionalFeatures& o = p.Options;
    o.TimeOutTimer = 40, o.TotWarningTime = 10, o.VoicePrompt = 2, o.CallResponse = 4;
    o.SquelchLevel = 9, o.BatterySave = 3, o.Beep = 0, o.CancelOperation = 1;
    o.FrequencyShow = 1, o.VoxFunction = 1, o.VoxLevel = 7, o.VoxDelayTime = 27;
    o.VoxProceedTone = 1, o.Compander = 1, o.CloneMode = 1, o.SquelchTailNoSignalling = 200;
    o.MicNoiseReduction = 2, o.TailEliminationType = 3, o.ResetAllowed = 1;

    p.Keys.Key = {15, 1, 255, 7};
    p.Scan.Priority = 2;
    // 255 marks an empty priority slot, so the third, fourth, sixth and eighth slots are empty,
    // while the others name channels 3, 7, 16 and 1.
    p.Scan.PriorityChannels = {3, 7, 255, 255, 16, 255, 1, 255};
    p.Scan.LookBackTimeA = 5, p.Scan.LookBackTimeB = 6, p.Scan.RevertChannel = 7;
    p.Scan.DropoutDelayTime = 8, p.Scan.TxDwellTime = 9;

    DtmfSettings& d = p.Dtmf;
    d.DtmfSpeed = 3, d.FirstDigitTime = 2, d.FirstDigitDelay = 10, d.StarHashTone = 1;
    d.DCodeAssignment = 4, d.DtmfSideTone = 1, d.GroupCode = 12, d.AutoResetTimer = 30;
    d.DecodingResponse = 2;
    d.SelfId.set("1A9");
    d.BeginOfTxDtmf.set("123E");
    d.EndOfTxDtmf.set("F0");
    d.StunCode.set("ABCDEF0123456789");
    d.KillCode.set("9");

    // Three memories with the non-consecutive numbers 2, 5 and 16 check that each number survives
    // along with its digits.
    p.DtmfMemoryCount = 3;
    p.DtmfMemories[0] = {2, FixedText<16>::of("0123456789ABCDEF")};
    p.DtmfMemories[1] = {5, FixedText<16>::of("E1F")};
    p.DtmfMemories[2] = {16, FixedText<16>::of("7")};

    p.MessageLine1.set("HELLO WORLD");
    p.MessageLine2.set("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    return p;
}

TEST(RadioImageRoundTrip, RichDocumentComesBackFromTheRadio) {
    ModelState model;
    SetBand(model, "136 - 174 MHz");
    CodePlug sent = RichDocument();
    RadioImage image = test::WriteStartImage();
    EncodeImage(model, sent, {0, 1, 1}, image);

    const test::Decoded back = test::DecodeInto(image, {}, "RM40A", 0);
    ASSERT_EQ(back.plug.ChannelCount, sent.ChannelCount);
    // Comparing by index works only because kChannels is listed in ascending number order, the
    // order a read leaves.
    for (std::size_t i = 0; i < std::size(kChannels); ++i)
        EXPECT_EQ(back.plug.Channels[i], sent.Channels[i]) << "channel " << kChannels[i].number;
    EXPECT_EQ(back.plug.Options, sent.Options);
    EXPECT_EQ(back.plug.Keys, sent.Keys);
    EXPECT_EQ(back.plug.Scan, sent.Scan);
    EXPECT_EQ(back.plug.Dtmf, sent.Dtmf);
    EXPECT_EQ(back.plug, sent);
    // The first companion value comes back as 1 although 0 was sent. This matches the encoder
    // test, where a zero companion value still yields 1 in the radio's bytes.
    EXPECT_EQ(back.companion, (CompanionSettings{1, 1, 1}));
    EXPECT_EQ(back.model.BandText, "136 - 174 MHz");

    // What came back goes out again byte for byte.
    CodePlug again = back.plug;
    RadioImage second = test::WriteStartImage();
    EncodeImage(back.model, again, back.companion, second);
    // An empty list of changed addresses means the second encoding matches the first at every
    // byte.
    EXPECT_EQ(test::ChangedAddresses(image, second), std::vector<std::size_t>{});
}

} // namespace
} // namespace orvik
