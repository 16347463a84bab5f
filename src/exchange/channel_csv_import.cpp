/*
 * Imports channels from exchange text in two steps. PlanChannelsCsv checks the text and its
 * header, reads each row through ReadChannelRow and decides which rows fit, all without touching
 * the document. ApplyChannelsCsv then removes, appends and edits channels through the channel
 * operations and announces the change once. Because the plan comes first, an unusable text leaves
 * the document as it was, and the counts are known before anything is stored.
 */
#include "exchange/channel_csv_import.h"

#include "channels/channel_cell_text.h"
#include "channels/channel_columns.h"
#include "channels/channel_ops.h"
#include "channels/channel_texts.h"
#include "channels/priority_channels.h"
#include "codeplug/freq_codec.h"
#include "codeplug/tone_lists.h"
#include "exchange/channel_csv_row.h"
#include "exchange/csv_scope.h"
#include "exchange/csv_text.h"
#include "exchange/csv_texts.h"
#include "text/fill_in.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>

namespace orvik {
namespace {

bool blankRow(const CsvRecord& row) {
    // A row with no fields at all also counts as blank, since all_of over nothing is true.
    return std::all_of(row.fields.begin(), row.fields.end(), [](const std::string& f) {
        return f.find_first_not_of(" \t") == std::string::npos;
    });
}

// The field rules tie the two tones together: a first tone on one side fills the other.
// Encode, decode, then encode again lands on exactly the pair asked for from any start,
// and never clears a decode tone that is to stay (which would drop a repeater lock-out).
void setTones(const CsvScope& ctx, ChannelRecord& rec, const CsvChannel& ch) {
    const std::string txName = CsvToneName(ctx, ch.txTone);
    const std::string rxName = CsvToneName(ctx, ch.rxTone);
    // When the record already holds both codes, nothing is written and an unchanged channel is
    // left untouched.
    if (rec.TxTone.value() == ChannelToneCode(ctx, txName) &&
        rec.RxTone.value() == ChannelToneCode(ctx, rxName))
        return;
    SetChannelField(ctx, rec, kColTxTone, txName);
    SetChannelField(ctx, rec, kColRxTone, rxName);
    SetChannelField(ctx, rec, kColTxTone, txName);
}

void store(const CsvScope& ctx, ChannelRecord& rec, const CsvChannel& ch) {
    const ChannelTexts& t = ctx.chanTexts;
    if (rec.RxFrequency.value() != FreqTextToStored(ctx.model, ch.rx))
        SetChannelField(ctx, rec, kColRxFrequency, ch.rx);
    setTones(ctx, rec, ch);
    // An unchanged TX is left alone, so that a channel whose TX still only follows its RX
    // stays that way.
    const bool sameTx =
        ch.tx.empty()
            ? !HasTxFrequency(rec)
            : HasTxFrequency(rec) && rec.TxFrequency.value() == FreqTextToStored(ctx.model, ch.tx);
    if (!sameTx)
        SetChannelField(ctx, rec, kColTxFrequency, ch.tx);
    // highPower is unset when the row had no Power field, and the channel then keeps its power.
    if (ch.highPower)
        SetChannelField(ctx, rec, kColTxPower, ctx.tr(t.TxPower[*ch.highPower ? 1 : 0]));
    // Spacing and scan are always written: index 1 of ChannelSpacing for a wide channel, and index
    // 0 of ScanAdd for a channel that scans.
    SetChannelField(ctx, rec, kColChannelSpacing, ctx.tr(t.ChannelSpacing[ch.wide ? 1 : 0]));
    SetChannelField(ctx, rec, kColScanAdd, ctx.tr(t.ScanAdd[ch.scan ? 0 : 1]));
}

void checkRows(const CsvScope& ctx, const CsvHeader& header, std::span<const CsvRecord> rows,
               CsvImportResult& plan) {
    const CsvTexts& t = ctx.csv;
    std::map<int, int> lineOf;
    bool named = false;
    const auto refuse = [&](int line, const std::string& reason) {
        plan.report.push_back(FillIn(ctx.tr(t.RowRejected), {std::to_string(line), reason}));
    };
    for (const CsvRecord& row : rows) {
        if (blankRow(row))
            continue;
        CsvRowReading reading = ReadChannelRow(ctx, header, row);
        // A row refused after its location was read still names that location, so replaceAll keeps
        // the channel there. A row whose location could not be read carries 0 and names none.
        if (!reading.channel) {
            if (reading.location)
                plan.refusedLocations.insert(reading.location);
            refuse(row.line, reading.reason);
        } else if (const auto earlier = lineOf.find(reading.location); earlier != lineOf.end()) {
            refuse(row.line,
                   FillIn(ctx.tr(t.DuplicateLocation),
                          {std::to_string(reading.location), std::to_string(earlier->second)}));
        } else {
            lineOf[reading.location] = row.line;
            named = named || reading.channel->named;
            plan.channels.push_back(std::move(*reading.channel));
        }
    }
    if (named)
        plan.notes.push_back(ctx.tr(t.NamesDropped));

    // Only a document holding channel numbers no location can name fills all its entries
    // before every location has one; such a row is refused rather than half stored.
    const CodePlug& plug = ctx.doc.working;
    const int count = std::clamp<int>(plug.ChannelCount, 0, kMaxChannels);
    // used counts the entries that stay after the import: every entry when merging, and under
    // replaceAll only those whose number an accepted or refused row names.
    int used = 0;
    for (int i = 0; i < count; ++i) {
        const int number = plug.Channels[static_cast<std::size_t>(i)].ChannelNumber;
        used +=
            !plan.replaceAll || lineOf.contains(number) || plan.refusedLocations.contains(number);
    }
    std::erase_if(plan.channels, [&](const CsvChannel& ch) {
        // A row for an existing channel needs no entry. A new one takes a free entry until used
        // reaches kMaxChannels, and every later new row is refused for lack of room.
        if (FindChannelEntry(plug, ch.location) || used < kMaxChannels) {
            used += FindChannelEntry(plug, ch.location) ? 0 : 1;
            return false;
        }
        refuse(ch.line, FillIn(ctx.tr(t.NoRoom), {std::to_string(ch.location)}));
        return true;
    });
    // imported counts only the rows that will be stored, after the room refusals.
    plan.imported = static_cast<int>(plan.channels.size());
}

} // namespace

std::string CsvToneName(const CsvScope& ctx, const SquelchTone& tone) {
    switch (tone.kind) {
    case SquelchTone::Kind::Ctcss:
        return tone.value;
    case SquelchTone::Kind::Dcs:
        return "D" + tone.value + (tone.reversed ? kDcsInverted : kDcsNormal);
    case SquelchTone::Kind::None:
        break;
    }
    return ctx.tr(ctx.chanTexts.None);
}

CsvImportResult PlanChannelsCsv(const CsvScope& ctx, std::string_view text, bool replaceAll) {
    const CsvTexts& t = ctx.csv;
    CsvImportResult plan;
    plan.replaceAll = replaceAll;
    // A NUL byte means the input is not text, so the whole input is refused before any parsing.
    if (text.find('\0') != std::string_view::npos) {
        plan.error = ctx.tr(t.NotText);
        return plan;
    }
    const CsvTable table = ReadCsv(text);
    if (table.unclosedQuoteLine) {
        plan.error = FillIn(ctx.tr(t.UnclosedQuote), {std::to_string(*table.unclosedQuoteLine)});
        return plan;
    }
    // Blank lines before the header are skipped. The first non-blank record is the header, and
    // rows are read only after it.
    const auto first = std::find_if(table.records.begin(), table.records.end(),
                                    [](const CsvRecord& r) { return !blankRow(r); });
    const CsvHeader header = first == table.records.end() ? CsvHeader{} : ReadCsvHeader(*first);
    // An empty text, or a header naming no known column, is refused here, before the two required
    // columns are checked.
    if (std::none_of(header.at.begin(), header.at.end(), [](const auto& at) { return bool(at); })) {
        plan.error = ctx.tr(t.NoHeader);
        return plan;
    }
    for (const CsvColumn needed : {CsvColumn::Location, CsvColumn::Frequency}) {
        if (!header.has(needed)) {
            plan.error = FillIn(ctx.tr(t.NoColumn),
                                {std::string(kCsvColumnNames[static_cast<std::size_t>(needed)])});
            return plan;
        }
    }
    plan.usable = true;
    checkRows(ctx, header, std::span(first + 1, table.records.end()), plan);
    return plan;
}

void ApplyChannelsCsv(const CsvScope& ctx, const CsvImportResult& plan) {
    // Returning here also keeps replaceAll from clearing the table when no row was accepted.
    if (plan.channels.empty())
        return;
    if (plan.replaceAll) {
        std::set<int> keep = plan.refusedLocations;
        for (const CsvChannel& ch : plan.channels)
            keep.insert(ch.location);
        // Removal runs from the last entry to the first, so removing entry i leaves the 1-based
        // indices still to be visited unchanged.
        for (int i = std::clamp<int>(ctx.doc.working.ChannelCount, 0, kMaxChannels); i >= 1; --i)
            if (!keep.contains(
                    ctx.doc.working.Channels[static_cast<std::size_t>(i - 1)].ChannelNumber))
                RemoveChannelAt(ctx, i);
    }
    bool created = false;
    for (const CsvChannel& ch : plan.channels) {
        ChannelRecord* rec = FindChannel(ctx, ch.location);
        const bool isNew = !rec;
        if (isNew) {
            const int index = AppendChannel(ctx, ch.location, ch.rx);
            rec = &ctx.doc.working.Channels[static_cast<std::size_t>(index - 1)];
            created = true;
        }
        store(ctx, *rec, ch);
        // A row states its TX, or that there is none, outright, as a radio's memory does:
        // no channel it makes waits for a TX to be entered, just as none read from a radio
        // does.
        if (isNew)
            rec->TxUnset = 0;
    }
    // ChannelTableChanged runs once, after all the appends. The history is announced even when
    // only existing channels changed.
    if (created)
        ChannelTableChanged(ctx.doc.working, ctx.chan);
    ctx.history.announce();
}

CsvImportResult ImportChannelsCsv(const CsvScope& ctx, std::string_view text, bool replaceAll) {
    CsvImportResult result = PlanChannelsCsv(ctx, text, replaceAll);
    if (result.usable)
        ApplyChannelsCsv(ctx, result);
    return result;
}

std::string CsvImportSummary(const CsvScope& ctx, const CsvImportResult& result) {
    return FillIn(ctx.tr(ctx.csv.Imported),
                  {std::to_string(result.imported), std::to_string(result.report.size())});
}

} // namespace orvik
