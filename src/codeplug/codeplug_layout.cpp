/*
 * Converts the code plug and its companion settings to and from their fixed-size byte files. One
 * set of walk templates visits each field in file order. `Writer` packs the fields, `Reader`
 * unpacks them, and `Counter` sums their widths so static_asserts tie the walk to the file sizes.
 * `FindChannelEntry` and `CodePlugDefect` read a decoded plug: the first looks up a channel, and
 * the second rejects counts, band codes and channel numbers out of range before the record is
 * used.
 */
#include "codeplug/codeplug_layout.h"

#include <algorithm>
#include <bitset>
#include <cstring>

namespace orvik {
namespace {

// One walk over the fields serves both directions, so the two can never disagree
// about order or width.
struct Writer {
    // Advances with each field; the buffer must hold the whole walk.
    uint8_t* out;
    void operator()(int16_t v) { put(static_cast<uint16_t>(v), 2); }
    void operator()(int32_t v) { put(static_cast<uint32_t>(v), 4); }
    template <std::size_t N> void operator()(const FixedText<N>& t) {
        std::memcpy(out, t.bytes.data(), N);
        out += N;
    }
    // Least significant byte first: 0x1234 at width 2 becomes 34 12.
    void put(uint32_t v, int width) {
        for (int i = 0; i < width; ++i)
            *out++ = static_cast<uint8_t>(v >> (8 * i));
    }
};

struct Reader {
    const uint8_t* in;
    // The cast restores the sign: bytes FE FF give 0xFFFE, which reads as -2.
    void operator()(int16_t& v) { v = static_cast<int16_t>(get(2)); }
    void operator()(int32_t& v) { v = static_cast<int32_t>(get(4)); }
    template <std::size_t N> void operator()(FixedText<N>& t) {
        std::memcpy(t.bytes.data(), in, N);
        in += N;
    }
    uint32_t get(int width) {
        uint32_t v = 0;
        for (int i = 0; i < width; ++i)
            v |= static_cast<uint32_t>(*in++) << (8 * i);
        return v;
    }
};

// The order of these calls is the order of the bytes on disk. Reordering them, or leaving out a
// field such as a Reserved one, changes the file format.
template <class A, class C> constexpr void walk(A& a, C& c) {
    a(c.ChannelNumber), a(c.InUse), a(c.RxFrequency), a(c.TxFrequency), a(c.Reserved20);
    a(c.TxUnset), a(c.RxTone), a(c.TxTone), a(c.SpUnmute), a(c.TxPower);
    a(c.ChannelSpacing), a(c.BusyLockout), a(c.PttId), a(c.AutodialMemory), a(c.Reserved44);
    a(c.ScanAdd), a(c.Reserved48), a(c.Reverse), a(c.TalkAround), a(c.OptSignal);
    a(c.CallRelation), a(c.Call1), a(c.Call2);
}

template <class A, class O> constexpr void walkOptions(A& a, O& o) {
    a(o.TimeOutTimer), a(o.TotWarningTime), a(o.SquelchLevel), a(o.MicSensitivity);
    a(o.VoicePrompt), a(o.BatterySave), a(o.Beep), a(o.ScramblerActivation);
    a(o.ScramblerBackup), a(o.PttIdType), a(o.PttIdTiming), a(o.BeginOfTxCode);
    a(o.EndOfTxCode), a(o.VoxFunction), a(o.VoxLevel), a(o.VoxDelayTime);
    a(o.CancelOperation), a(o.VoxProceedTone), a(o.FrequencyShow), a(o.CloneMode);
    a(o.SquelchTailNoSignalling), a(o.TailEliminationType), a(o.CallResponse);
    a(o.Compander), a(o.MicNoiseReduction), a(o.ResetAllowed);
}

template <class A, class S> constexpr void walkScan(A& a, S& s) {
    a(s.Priority);
    for (auto& p : s.PriorityChannels)
        a(p);
    a(s.LookBackTimeA), a(s.LookBackTimeB), a(s.RevertChannel), a(s.DropoutDelayTime);
    a(s.TxDwellTime);
}

template <class A, class D> constexpr void walkDtmf(A& a, D& d) {
    a(d.DtmfSpeed), a(d.FirstDigitTime), a(d.FirstDigitDelay), a(d.StarHashTone);
    a(d.DCodeAssignment), a(d.DtmfSideTone), a(d.SelfId), a(d.GroupCode);
    a(d.AutoResetTimer), a(d.CallAlert), a(d.DecodingResponse), a(d.ClearToTranspond);
    a(d.AltStunCode), a(d.StunType), a(d.DtmfPttId), a(d.BeginOfTxDtmf), a(d.EndOfTxDtmf);
    a(d.StunCode), a(d.KillCode);
}

// Every array is walked in full whatever its count says, so unused entries take their place in the
// file too.
template <class A, class P> constexpr void walkPlug(A& a, P& p) {
    a(p.ChannelCount);
    for (auto& c : p.Channels)
        walk(a, c);
    a(p.ModelCode), a(p.BandCode);
    walkOptions(a, p.Options);
    for (auto& k : p.Keys.Key)
        a(k);
    walkScan(a, p.Scan);
    walkDtmf(a, p.Dtmf);
    auto& f = p.FleetSync;
    a(f.OwnFleet), a(f.OwnId), a(f.FleetSyncBaudRate), a(f.DataTxModulationDelay);
    a(f.MessageModeTimer), a(f.PttIdSideTone);
    a(p.DtmfMemoryCount);
    for (auto& m : p.DtmfMemories)
        a(m.MemoryNumber), a(m.Digits);
    a(p.ReservedListCount);
    for (auto& r : p.ReservedList)
        a(r.Number), a(r.Text1), a(r.Text2), a(r.Value1), a(r.Value2);
    a(p.MessageLine1), a(p.MessageLine2);
    a(p.FleetSyncListCount);
    for (auto& e : p.FleetSyncList)
        a(e.ListRow), a(e.ListFleet), a(e.ListId);
}

template <class A, class C> constexpr void walkCompanion(A& a, C& c) {
    a(c.AlertAllowed), a(c.FunctionAllowed), a(c.BandExtension);
}

// Adds up the widths the walk covers, so the compiler checks them against the file sizes.
struct Counter {
    std::size_t bytes = 0;
    constexpr void operator()(int16_t) { bytes += 2; }
    constexpr void operator()(int32_t) { bytes += 4; }
    template <std::size_t N> constexpr void operator()(const FixedText<N>&) { bytes += N; }
};

// Runs at compile time over a default plug; only the widths matter, not the values.
constexpr std::size_t WalkedPlugBytes() {
    Counter counter;
    const CodePlug plug{};
    walkPlug(counter, plug);
    return counter.bytes;
}

constexpr std::size_t WalkedCompanionBytes() {
    Counter counter;
    const CompanionSettings companion{};
    walkCompanion(counter, companion);
    return counter.bytes;
}

// Adding, removing or resizing a field without updating the walk breaks the build here.
static_assert(WalkedPlugBytes() == kCodePlugFileSize, "the field walk covers the 2019 bytes");
static_assert(WalkedCompanionBytes() == kCompanionFileSize);

} // namespace

CodePlugBytes SerializeCodePlug(const CodePlug& plug) {
    // Zero-initialised, though the walk writes every byte.
    CodePlugBytes bytes{};
    Writer w{bytes.data()};
    walkPlug(w, plug);
    return bytes;
}

// The span's fixed extent guarantees exactly 2019 bytes, so the reader never runs past the end.
CodePlug DeserializeCodePlug(std::span<const uint8_t, kCodePlugFileSize> bytes) {
    CodePlug plug;
    Reader r{bytes.data()};
    walkPlug(r, plug);
    return plug;
}

std::array<uint8_t, kCompanionFileSize> SerializeCompanion(const CompanionSettings& c) {
    std::array<uint8_t, kCompanionFileSize> bytes{};
    Writer w{bytes.data()};
    walkCompanion(w, c);
    return bytes;
}

CompanionSettings DeserializeCompanion(std::span<const uint8_t, kCompanionFileSize> bytes) {
    CompanionSettings c;
    Reader r{bytes.data()};
    walkCompanion(r, c);
    return c;
}

int FindChannelEntry(const CodePlug& plug, int channelNumber) {
    // The clamp keeps a bad count such as -3 or 40 inside the array. With 7 held by Channels[2],
    // the call returns 3; with duplicates, the first match wins.
    const int used = std::clamp<int>(plug.ChannelCount, 0, kMaxChannels);
    for (int i = 0; i < used; ++i)
        if (plug.Channels[i].ChannelNumber == channelNumber)
            return i + 1;
    return 0;
}

// Checks run in order and the first defect found is returned: the four counts, the band code, then
// the channel numbers.
std::optional<std::string> CodePlugDefect(const CodePlug& plug) {
    auto outside = [](int v, int hi) { return v < 0 || v > hi; };
    if (outside(plug.ChannelCount, kMaxChannels))
        return "channel count " + std::to_string(plug.ChannelCount) + " is outside 0..16";
    if (outside(plug.DtmfMemoryCount, kMaxDtmfMemories))
        return "DTMF memory count " + std::to_string(plug.DtmfMemoryCount) + " is outside 0..16";
    if (outside(plug.ReservedListCount, kMaxReservedEntries))
        return "reserved list count " + std::to_string(plug.ReservedListCount) +
               " is outside 0..16";
    if (outside(plug.FleetSyncListCount, kMaxFleetSyncEntries))
        return "FleetSync list count " + std::to_string(plug.FleetSyncListCount) +
               " is outside 0..8";
    // Any other band code would silently open as the UHF band.
    if (outside(plug.BandCode, 2))
        return "band code " + std::to_string(plug.BandCode) + " is outside 0..2";
    // Index 0 stays unused, so numbers 1..16 index the bitset directly.
    std::bitset<kMaxChannels + 1> seen;
    // ChannelCount was already checked to be within 0..16. Numbers 1, 5, 5 give "channel 5 appears
    // twice".
    for (int i = 0; i < plug.ChannelCount; ++i) {
        const int n = plug.Channels[i].ChannelNumber;
        if (n < 1 || n > kMaxChannels)
            return "channel entry " + std::to_string(i + 1) + " has number " + std::to_string(n);
        if (seen[n])
            return "channel " + std::to_string(n) + " appears twice";
        seen[n] = true;
    }
    return std::nullopt;
}

} // namespace orvik
