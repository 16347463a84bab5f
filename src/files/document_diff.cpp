/*
 * Turns two documents into readable difference lines, one per changed value, in a fixed order:
 * model, band, channels, function setup, keys, scan, DTMF, FleetSync and the two message lines.
 * Each section hands Lines a label, the texts the windows would show and the stored values behind
 * them. Lines drops equal stored values and falls back to the stored values when the shown texts
 * cannot tell the sides apart. Beside every line it records the name of what changed, so
 * DocumentDiff and ChangedFields return parallel views of one pass.
 */
#include "files/document_diff.h"

#include "channels/channel_cell_text.h"
#include "channels/channel_columns.h"
#include "codeplug/models.h"
#include "editors/dtmf_values.h"
#include "editors/fleetsync_texts.h"
#include "editors/fleetsync_values.h"
#include "editors/key_assignm_texts.h"
#include "editors/key_functions.h"
#include "editors/opt_features_texts.h"
#include "editors/opt_features_values.h"
#include "editors/scan_dtmf_texts.h"
#include "editors/scan_values.h"
#include "files/diff_words.h"
#include "files/file_scope.h"

#include <algorithm>
#include <cctype>

namespace orvik {
namespace {

// Empty text, or text containing a space, is put in quotes so the "a -> b" line stays readable. An
// empty value prints as two quote marks, and "12" stays bare.
std::string inQuotesWhenNeeded(const std::string& text) {
    return text.empty() || text.find(' ') != std::string::npos ? "\"" + text + "\"" : text;
}

// An index outside the list gives empty text, which Lines::field treats as having no text of its
// own and so prints the stored number instead.
template <class List> std::string entryAt(const List& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size()))
        return {};
    return list[static_cast<std::size_t>(index)];
}

// Each table goes through ctx.tr in order, so list indices still line up with stored values.
std::vector<std::string> translated(const DiffScope& ctx, const auto& tables) {
    std::vector<std::string> out;
    for (const auto& t : tables)
        out.push_back(ctx.tr(t));
    return out;
}

// Captions end in units and colons the windows need and a diff line does not.
std::string label(const DiffScope& ctx, const TextTable& caption) {
    // Trailing colons and spaces are stripped in any mix: "Priority: " gives "Priority".
    std::string text = ctx.tr(caption);
    while (!text.empty() && (text.back() == ':' || text.back() == ' '))
        text.pop_back();
    return text;
}

// A frequency exactly as stored, in MHz: a diff must not clamp what it compares.
std::string frequencyText(const std::string& stored) {
    // Empty or all-F storage reads as the word "none", which channels translates later.
    if (stored.empty() || stored == "FFFFFFFF")
        return "none";
    // Eight digits are split after the third: "14652000" gives "146.52000". Anything else is
    // quoted as stored, so odd contents still show and still differ.
    if (stored.size() == 8 &&
        std::all_of(stored.begin(), stored.end(), [](unsigned char c) { return std::isdigit(c); }))
        return stored.substr(0, 3) + "." + stored.substr(3);
    return "\"" + stored + "\"";
}

// A check box's state; a stored value other than 0 and 1 has no state of its own.
std::string checkState(const DiffScope& ctx, int value) {
    // Values other than 0 and 1 give empty text, so Lines::field prints the raw numbers for them
    // instead.
    return value == 0 || value == 1 ? DiffWord(ctx.lang, value ? "on" : "off") : std::string{};
}

// Collects diff lines. out and names always grow together, so entry i of one belongs to entry i of
// the other.
struct Lines {
    std::vector<std::string> out;
    std::vector<std::string> names; // what each line of `out` is about

    void line(std::string what, std::string text) {
        names.push_back(std::move(what));
        out.push_back(std::move(text));
    }
    // A line whose text also serves as its name, used for the summary lines.
    void line(const std::string& text) { line(text, text); }

    // `shownA`/`shownB` are the texts the user sees, `storedA`/`storedB` the values behind
    // them: a value without a text of its own, or two values sharing one, show as stored.
    void field(const std::string& what, std::string shownA, std::string shownB,
               const std::string& storedA, const std::string& storedB) {
        // Equality is judged on stored values only, so two stored values that share a shown text
        // still give a line.
        if (storedA == storedB)
            return;
        // Example: stored 3 and 7, both shown as "Off", print as "3 -> 7". A side with no shown
        // text also prints both stored values, so the two sides always appear in the same form.
        if (shownA.empty() || shownB.empty() || shownA == shownB)
            shownA = storedA, shownB = storedB;
        line(what, what + " " + inQuotesWhenNeeded(shownA) + " -> " + inQuotesWhenNeeded(shownB));
    }
    void number(const std::string& what, std::string shownA, std::string shownB, int a, int b) {
        // Integers are compared and printed as their decimal text.
        field(what, std::move(shownA), std::move(shownB), std::to_string(a), std::to_string(b));
    }
    void number(const std::string& what, int a, int b) { number(what, {}, {}, a, b); }
    void text(const std::string& what, const std::string& a, const std::string& b) {
        field(what, {}, {}, a, b);
    }
    // Differences in fields no line above names still count.
    void rest(const std::string& line, std::size_t linesBefore, bool same) {
        // The catch-all line appears only when its section has added no line since linesBefore and
        // yet its canonical values still differ. A section therefore never gets both detailed
        // lines and the summary line.
        if (!same && out.size() == linesBefore)
            this->line(line);
    }
};

// One channel field: its diff word, the channel window column whose cell text shows it, and how
// its stored value becomes text.
struct ChannelField {
    const char* name;
    int column; // 0: shown as stored
    std::string (*stored)(const ChannelRecord&);
};

// Builds a stored-value reader that prints the named member as a decimal number.
#define ORVIK_NUMBER(f) [](const ChannelRecord& r) { return std::to_string(r.f); }
// The order here is the order of a channel's lines. The first entry, RX, is also the value quoted
// when a channel is added or removed.
constexpr ChannelField kChannelFields[] = {
    {"RX", 0, [](const ChannelRecord& r) { return frequencyText(r.RxFrequency.value()); }},
    {"TX", 0, [](const ChannelRecord& r) { return frequencyText(r.TxFrequency.value()); }},
    {"decode", kColRxTone, [](const ChannelRecord& r) { return r.RxTone.value(); }},
    {"encode", kColTxTone, [](const ChannelRecord& r) { return r.TxTone.value(); }},
    {"power", kColTxPower, ORVIK_NUMBER(TxPower)},
    {"scan add", kColScanAdd, ORVIK_NUMBER(ScanAdd)},
    {"option signalling", kColOptSignal, ORVIK_NUMBER(OptSignal)},
    {"PTT ID", kColPttId, ORVIK_NUMBER(PttId)},
    {"spacing", kColChannelSpacing, ORVIK_NUMBER(ChannelSpacing)},
    {"SP unmute", kColSpUnmute, ORVIK_NUMBER(SpUnmute)},
    {"busy lock-out", kColBusyLockout, ORVIK_NUMBER(BusyLockout)},
    {"autodial memory", kColAutodialMemory, ORVIK_NUMBER(AutodialMemory)},
    {"reverse", kColReverse, ORVIK_NUMBER(Reverse)},
    {"talk around", kColTalkAround, ORVIK_NUMBER(TalkAround)},
    {"call relation", kColCallRelation, ORVIK_NUMBER(CallRelation)},
    {"call 1", kColCall1, ORVIK_NUMBER(Call1)},
    {"call 2", kColCall2, ORVIK_NUMBER(Call2)},
    {"in use", 0, ORVIK_NUMBER(InUse)},
    {"TX unset", 0, ORVIK_NUMBER(TxUnset)},
    {"reserved 20", 0, ORVIK_NUMBER(Reserved20)},
    {"reserved 44", 0, ORVIK_NUMBER(Reserved44)},
    {"reserved 48", 0, ORVIK_NUMBER(Reserved48)},
};
#undef ORVIK_NUMBER

void channels(const DiffScope& ctx, Lines& lines, const CodePlug& a, const CodePlug& b) {
    // Walks channel numbers rather than list positions, so a channel stored at another index is
    // still paired with itself.
    for (int n = 1; n <= kMaxChannels; ++n) {
        // FindChannelEntry gives 0 when the number is absent and otherwise one past the entry's
        // index, hence the ea - 1 below.
        const int ea = FindChannelEntry(a, n);
        const int eb = FindChannelEntry(b, n);
        const std::string what = DiffWord(ctx.lang, "channel") + " " + std::to_string(n);
        // Only the word is translated: both sides read the same, so nothing new differs.
        auto stored = [&](const ChannelField& f, const ChannelRecord& c) {
            const std::string value = f.stored(c);
            // Only the word "none" is translated; every other stored value stays as stored on both
            // sides.
            return value == "none" ? DiffWord(ctx.lang, value) : value;
        };
        if (!ea && !eb)
            continue;
        // The channel exists on one side only. Its presence in a, the first document, means
        // removed: channel 5 only in a gives "channel 5 removed (RX 146.52000)".
        if (!ea || !eb) {
            const auto& c = ea ? a.Channels[ea - 1] : b.Channels[eb - 1];
            lines.line(what + " " + DiffWord(ctx.lang, ea ? "removed" : "added") + " (" +
                       DiffWord(ctx.lang, "RX") + " " + stored(kChannelFields[0], c) + ")");
            continue;
        }
        const auto& ca = a.Channels[ea - 1];
        const auto& cb = b.Channels[eb - 1];
        // Fields without a column pass empty shown text, so Lines::field prints their stored
        // values.
        for (const auto& f : kChannelFields)
            lines.field(what + " " + DiffWord(ctx.lang, f.name),
                        f.column ? ChannelCellText(ctx, f.column, ca) : "",
                        f.column ? ChannelCellText(ctx, f.column, cb) : "", stored(f, ca),
                        stored(f, cb));
    }
}

// Re-sets both text fields from their trimmed values, so padding-only differences do not reach the
// catch-all comparison.
OptionalFeatures canonical(OptionalFeatures o) {
    o.BeginOfTxCode.set(o.BeginOfTxCode.value());
    o.EndOfTxCode.set(o.EndOfTxCode.value());
    return o;
}

void options(const DiffScope& ctx, Lines& lines, DiffSide a, DiffSide b) {
    const auto& t = ctx.opt;
    // Marks where this section starts, for the catch-all rest line.
    const auto before = lines.out.size();
    for (int i = 0; i < kOptListCount; ++i) {
        const auto list = static_cast<OptList>(i);
        const auto va = OptListValue(list, a.plug);
        const auto vb = OptListValue(list, b.plug);
        lines.number(label(ctx, Caption(t, list)), OptValueText(list, va, t, ctx.lang),
                     OptValueText(list, vb, t, ctx.lang), va, vb);
    }
    for (int i = 0; i < kOptCheckCount; ++i) {
        const auto box = static_cast<OptCheck>(i);
        // A check's state may come from the companion settings as well as the record, so each side
        // passes both.
        const bool on[] = {OptCheckState(box, a.plug, a.companion),
                           OptCheckState(box, b.plug, b.companion)};
        // No separate shown text is given here, so the on and off words themselves are compared as
        // the stored values.
        lines.text(label(ctx, Caption(t, box)), DiffWord(ctx.lang, on[0] ? "on" : "off"),
                   DiffWord(ctx.lang, on[1] ? "on" : "off"));
    }
    for (int i = 0; i < kOptTextCount; ++i) {
        const auto box = static_cast<OptText>(i);
        lines.text(label(ctx, Caption(t, box)), OptTextValue(box, a.plug),
                   OptTextValue(box, b.plug));
    }
    // The catch-all compares the whole option blocks and the companions after canonical padding,
    // so a difference in a field with no line of its own still shows.
    lines.rest(DiffWord(ctx.lang, "function setup") + " " +
                   DiffWord(ctx.lang, "other stored values differ"),
               before,
               canonical(a.plug.Options) == canonical(b.plug.Options) &&
                   a.companion == b.companion);
}

void keys(const DiffScope& ctx, Lines& lines, const CodePlug& a, const CodePlug& b) {
    // One line per labelled key; the label is used as it stands, not passed through DiffWord.
    for (std::size_t k = 0; k < kKeyLabels.size(); ++k) {
        const auto ca = a.Keys.Key[k];
        const auto cb = b.Keys.Key[k];
        lines.number(kKeyLabels[k], KeyValueText(ca, ctx.keys, ctx.lang),
                     KeyValueText(cb, ctx.keys, ctx.lang), ca, cb);
    }
}

void scan(const DiffScope& ctx, Lines& lines, const ScanSettings& a, const ScanSettings& b) {
    const auto& t = ctx.scan;
    const auto priorities = translated(ctx, t.PriorityEntries);
    const auto reverts = translated(ctx, t.RevertEntries);
    // One time list serves the look-back, dropout and dwell settings.
    const auto times = ScanTimeEntries();
    auto listed = [&](const TextTable& caption, const std::vector<std::string>& list, int va,
                      int vb) {
        lines.number(label(ctx, caption), entryAt(list, va), entryAt(list, vb), va, vb);
    };
    listed(t.Priority, priorities, a.Priority, b.Priority);
    listed(t.LookBackTimeA, times, a.LookBackTimeA, b.LookBackTimeA);
    listed(t.LookBackTimeB, times, a.LookBackTimeB, b.LookBackTimeB);
    listed(t.RevertChannel, reverts, a.RevertChannel, b.RevertChannel);
    listed(t.DropoutDelayTime, times, a.DropoutDelayTime, b.DropoutDelayTime);
    listed(t.TxDwellTime, times, a.TxDwellTime, b.TxDwellTime);
    for (std::size_t g = 0; g < a.PriorityChannels.size(); ++g) {
        auto shown = [&](int channel) {
            // An empty slot reads as "none"; the stored numbers still decide whether a line
            // appears. Slots are numbered from 1 in the line text.
            return IsEmptyPrioritySlot(channel) ? DiffWord(ctx.lang, "none")
                                                : std::to_string(channel);
        };
        lines.number(label(ctx, t.PriorityChannel) + " " + std::to_string(g + 1),
                     shown(a.PriorityChannels[g]), shown(b.PriorityChannels[g]),
                     a.PriorityChannels[g], b.PriorityChannels[g]);
    }
}

// All six DTMF text fields are re-padded from their trimmed values before the whole-struct
// comparison.
DtmfSettings canonical(DtmfSettings d) {
    for (auto* text : {&d.BeginOfTxDtmf, &d.EndOfTxDtmf, &d.StunCode, &d.KillCode})
        text->set(text->value());
    d.SelfId.set(d.SelfId.value());
    d.AltStunCode.set(d.AltStunCode.value());
    return d;
}

void dtmf(const DiffScope& ctx, Lines& lines, const CodePlug& pa, const CodePlug& pb) {
    const auto& t = ctx.dtmf;
    const auto& a = pa.Dtmf;
    const auto& b = pb.Dtmf;
    const auto before = lines.out.size();
    // The "off" entry in the current language, shared by the lists built below.
    const std::string& off = ctx.tr(t.Off);
    auto listed = [&](const std::string& what, const std::vector<std::string>& list, int va,
                      int vb) { lines.number(what, entryAt(list, va), entryAt(list, vb), va, vb); };
    // A stored value that its list shows as another entry keeps its number.
    auto mapped = [&](const TextTable& caption, const std::vector<std::string>& list, int va,
                      int vb, int (*shownIndex)(int), int (*ofIndex)(int)) {
        auto text = [&](int v) {
            // The stored value is mapped to the list entry that shows it.
            const int index = shownIndex(v);
            // If that entry stands for a different value, the text is empty and the raw number
            // prints. This keeps two stored values shown under one entry apart.
            return ofIndex(index) == v ? entryAt(list, index) : std::string{};
        };
        lines.number(label(ctx, caption), text(va), text(vb), va, vb);
    };
    listed(label(ctx, t.DtmfSpeed), DtmfSpeedEntries(), a.DtmfSpeed, b.DtmfSpeed);
    mapped(t.FirstDigitDelay, FirstDigitDelayEntries(off), a.FirstDigitDelay, b.FirstDigitDelay,
           FirstDigitDelayIndexShown, FirstDigitDelayOfIndex);
    listed(label(ctx, t.FirstDigitTime), DigitToneEntries(off), a.FirstDigitTime, b.FirstDigitTime);
    listed(label(ctx, t.StarHashTone), DigitToneEntries(off), a.StarHashTone, b.StarHashTone);
    listed(label(ctx, t.DCodeAssignment),
           DCodeAssignmentEntries(ctx.tr(t.DCode), ctx.tr(t.Seconds)), a.DCodeAssignment,
           b.DCodeAssignment);
    // Side tone prints as on or off, or as a raw number for any other stored value.
    lines.number(label(ctx, t.DtmfSideTone), checkState(ctx, a.DtmfSideTone),
                 checkState(ctx, b.DtmfSideTone), a.DtmfSideTone, b.DtmfSideTone);
    mapped(t.GroupCode, GroupCodeEntries(off), a.GroupCode, b.GroupCode, GroupCodeIndexShown,
           GroupCodeOfIndex);
    listed(label(ctx, t.AutoResetTimer), AutoResetTimerEntries(off), a.AutoResetTimer,
           b.AutoResetTimer);
    // These captions come from DiffWord rather than the window's caption tables.
    listed(DiffWord(ctx.lang, "call alert"), translated(ctx, t.CallAlerts), a.CallAlert,
           b.CallAlert);
    listed(label(ctx, t.DecodingResponse), translated(ctx, t.DecodingResponses), a.DecodingResponse,
           b.DecodingResponse);
    listed(DiffWord(ctx.lang, "stun type"), translated(ctx, t.StunTypes), a.StunType, b.StunType);
    listed(DiffWord(ctx.lang, "DTMF PTT ID"), translated(ctx, t.PttIds), a.DtmfPttId, b.DtmfPttId);
    lines.number(DiffWord(ctx.lang, "clear to transpond"), checkState(ctx, a.ClearToTranspond),
                 checkState(ctx, b.ClearToTranspond), a.ClearToTranspond, b.ClearToTranspond);
    // The self ID compares as plain text, while the codes below go through DtmfShown.
    lines.text(label(ctx, t.SelfId), a.SelfId.value(), b.SelfId.value());
    lines.text(DiffWord(ctx.lang, "alternative stun code"), DtmfShown(a.AltStunCode.value()),
               DtmfShown(b.AltStunCode.value()));
    lines.text(label(ctx, t.BeginOfTx), DtmfShown(a.BeginOfTxDtmf.value()),
               DtmfShown(b.BeginOfTxDtmf.value()));
    lines.text(label(ctx, t.EndOfTx), DtmfShown(a.EndOfTxDtmf.value()),
               DtmfShown(b.EndOfTxDtmf.value()));
    lines.text(label(ctx, t.Stun), DtmfShown(a.StunCode.value()), DtmfShown(b.StunCode.value()));
    lines.text(label(ctx, t.Kill), DtmfShown(a.KillCode.value()), DtmfShown(b.KillCode.value()));
    // The catch-all covers DTMF fields that no line above names.
    lines.rest("DTMF " + DiffWord(ctx.lang, "other stored values differ"), before,
               canonical(a) == canonical(b));
    // Autodial memories compare by the texts of their cells, numbered from 1 in the line.
    const auto ma = DtmfMemoryCells(pa);
    const auto mb = DtmfMemoryCells(pb);
    for (std::size_t m = 0; m < ma.size(); ++m)
        lines.text(DiffWord(ctx.lang, "autodial memory") + " " + std::to_string(m + 1), ma[m],
                   mb[m]);
}

// A list entry as the FleetSync window shows it, its blank first entry as "none".
std::string fleetEntry(const DiffScope& ctx, const std::vector<std::string>& list, int index) {
    // Index 0 is the list's blank entry and is shown as "none".
    return index == 0 ? DiffWord(ctx.lang, "none") : entryAt(list, index);
}

// A row of the fleet list as its two cells show it ("101/All"), or "none" for an empty row.
std::string fleetRow(const DiffScope& ctx, const CodePlug& plug, int row) {
    // A negative entry means no list entry sits on that row.
    if (FleetListEntryOfRow(plug, row) < 0)
        return DiffWord(ctx.lang, "none");
    const FleetRowTexts cells = FleetRowText(plug, row, ctx.tr(ctx.fleetSync.All));
    // A fleet of 101 whose ID cell shows the All text gives "101/All".
    return cells.fleet + "/" + cells.id;
}

void fleetSync(const DiffScope& ctx, Lines& lines, const CodePlug& pa, const CodePlug& pb) {
    const auto& a = pa.FleetSync;
    const auto& b = pb.FleetSync;
    const auto fleets = OwnFleetEntries();
    const auto ids = OwnIdEntries();
    const auto rates = BaudRateEntries();
    const auto timers = MessageTimerEntries(ctx.tr(ctx.fleetSync.Off));
    lines.number(DiffWord(ctx.lang, "FleetSync own fleet"),
                 fleetEntry(ctx, fleets, OwnFleetIndex(a)),
                 fleetEntry(ctx, fleets, OwnFleetIndex(b)), a.OwnFleet, b.OwnFleet);
    lines.number(DiffWord(ctx.lang, "FleetSync own ID"), fleetEntry(ctx, ids, OwnIdIndex(a)),
                 fleetEntry(ctx, ids, OwnIdIndex(b)), a.OwnId, b.OwnId);
    // The baud rate and the message timer are looked up in their value tables. An index that
    // entryAt cannot use gives empty text, and the stored number prints.
    lines.number(DiffWord(ctx.lang, "FleetSync baud rate"),
                 entryAt(rates, ListIndexOf(a.FleetSyncBaudRate, kBaudRateEntries)),
                 entryAt(rates, ListIndexOf(b.FleetSyncBaudRate, kBaudRateEntries)),
                 a.FleetSyncBaudRate, b.FleetSyncBaudRate);
    // Modulation delay has no list text, so it prints as stored numbers.
    lines.number(DiffWord(ctx.lang, "FleetSync data TX modulation delay"), a.DataTxModulationDelay,
                 b.DataTxModulationDelay);
    lines.number(DiffWord(ctx.lang, "FleetSync message mode timer"),
                 entryAt(timers, ListIndexOf(a.MessageModeTimer, kMessageTimerEntries)),
                 entryAt(timers, ListIndexOf(b.MessageModeTimer, kMessageTimerEntries)),
                 a.MessageModeTimer, b.MessageModeTimer);
    lines.number(DiffWord(ctx.lang, "FleetSync PTT ID side tone"), checkState(ctx, a.PttIdSideTone),
                 checkState(ctx, b.PttIdSideTone), a.PttIdSideTone, b.PttIdSideTone);
    auto used = [](const auto& list, int count) {
        // Counts are clamped to the array size, so a bad count neither reads past the array nor
        // goes negative.
        const int n = std::clamp<int>(count, 0, static_cast<int>(list.size()));
        return std::vector(list.begin(), list.begin() + n);
    };
    // Only the used entries are compared, so leftover entries past the count never count as a
    // change.
    if (used(pa.FleetSyncList, pa.FleetSyncListCount) !=
        used(pb.FleetSyncList, pb.FleetSyncListCount)) {
        // The rows the window shows differently; entries that no row shows differ too.
        std::vector<std::string> rows;
        // Rows whose shown text matches are left out. When every row matches, the line is just the
        // bare words.
        for (int row = 1; row <= kFleetListRows; ++row) {
            const std::string ra = fleetRow(ctx, pa, row);
            const std::string rb = fleetRow(ctx, pb, row);
            if (ra != rb)
                rows.push_back(DiffWord(ctx.lang, "row") + " " + std::to_string(row) + " " + ra +
                               " -> " + rb);
        }
        std::string line = DiffWord(ctx.lang, "FleetSync list differs");
        for (std::size_t i = 0; i < rows.size(); ++i)
            line += (i ? ", " : ": ") + rows[i];
        // The name stays the bare words, while the text carries the row list.
        lines.line(DiffWord(ctx.lang, "FleetSync list differs"), line);
    }
    // Reserved texts are re-padded from their trimmed values before comparing, so padding alone
    // never gives a line. A single summary line covers the whole list.
    auto reserved = [&](const CodePlug& p) {
        auto list = used(p.ReservedList, p.ReservedListCount);
        for (auto& e : list)
            e.Text1.set(e.Text1.value()), e.Text2.set(e.Text2.value());
        return list;
    };
    if (reserved(pa) != reserved(pb))
        lines.line(DiffWord(ctx.lang, "reserved list differs"));
}

// Sections run in a fixed order, which is also the order of the lines returned.
Lines diffLines(const DiffScope& ctx, DiffSide a, DiffSide b) {
    Lines lines;
    const auto& pa = a.plug;
    const auto& pb = b.plug;
    // The model compares by its stored code; the display name is only what shows.
    lines.field(DiffWord(ctx.lang, "model"), ModelDisplayName(pa.ModelCode.value()),
                ModelDisplayName(pb.ModelCode.value()), pa.ModelCode.value(), pb.ModelCode.value());
    lines.number(DiffWord(ctx.lang, "band"), BandLabelOfCode(pa.BandCode),
                 BandLabelOfCode(pb.BandCode), pa.BandCode, pb.BandCode);
    channels(ctx, lines, pa, pb);
    options(ctx, lines, a, b);
    keys(ctx, lines, pa, pb);
    scan(ctx, lines, pa.Scan, pb.Scan);
    dtmf(ctx, lines, pa, pb);
    fleetSync(ctx, lines, pa, pb);
    lines.text(DiffWord(ctx.lang, "message line 1"), pa.MessageLine1.value(),
               pb.MessageLine1.value());
    lines.text(DiffWord(ctx.lang, "message line 2"), pa.MessageLine2.value(),
               pb.MessageLine2.value());
    return lines;
}

} // namespace

// The line texts, in section order.
std::vector<std::string> DocumentDiff(const DiffScope& ctx, DiffSide a, DiffSide b) {
    return diffLines(ctx, a, b).out;
}

// The name of what each line is about, one per line of DocumentDiff for the same inputs.
std::vector<std::string> ChangedFields(const DiffScope& ctx, DiffSide a, DiffSide b) {
    return diffLines(ctx, a, b).names;
}

} // namespace orvik
