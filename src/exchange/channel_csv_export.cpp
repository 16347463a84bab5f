/*
 * Writes the channel table as exchange-layout text. ExportChannelsCsv orders the entries in use by
 * channel number, and channelRow fills one row per channel from its stored frequencies, tones,
 * spacing, scan flag and power. Stored texts that do not parse as numbers go into the row as they
 * are rather than being dropped.
 */
#include "exchange/channel_csv_export.h"

#include "channels/channel_cell_text.h"
#include "codeplug/tone_codec.h"
#include "codeplug/tone_lists.h"
#include "exchange/channel_csv_row.h"
#include "exchange/csv_frequency.h"
#include "exchange/csv_text.h"
#include "exchange/csv_tone_mode.h"

#include <algorithm>
#include <vector>

namespace orvik {
namespace {

// One side's tone as the layout names it. A tone the radio holds outside its list
// ("123.4") is written as it is, and an import takes it back as the grid takes it typed.
SquelchTone squelchTone(std::string_view code) {
    const std::string name = ToneCodeToText(code, "");
    // A DCS name is five characters: "D", three code digits and a polarity mark. It becomes {Dcs,
    // code, inverted}; any other non-empty name is taken as a CTCSS tone.
    const bool dcs = name.size() == 5 && name.front() == 'D' &&
                     (name.back() == kDcsNormal || name.back() == kDcsInverted);
    if (dcs)
        return {SquelchTone::Kind::Dcs, name.substr(1, 3), name.back() == kDcsInverted};
    if (name.empty())
        return {};
    return {SquelchTone::Kind::Ctcss, name, false};
}

std::string frequencyText(std::string_view stored) {
    // StoredHz yields nothing for a text that is no number, and that text then goes out unchanged.
    const auto hz = StoredHz(stored);
    return hz ? MhzText(*hz) : std::string(stored);
}

std::vector<std::string> channelRow(const ChannelRecord& rec) {
    std::vector<std::string> row(kCsvColumnNames.size());
    const auto set = [&row](CsvColumn c, std::string value) {
        row[static_cast<std::size_t>(c)] = std::move(value);
    };
    set(CsvColumn::Location, std::to_string(rec.ChannelNumber));
    set(CsvColumn::Frequency, frequencyText(rec.RxFrequency.value()));

    const auto rx = StoredHz(rec.RxFrequency.value());
    const auto tx = StoredHz(rec.TxFrequency.value());
    std::string duplex;
    long long offset = 0;
    // A channel without TX writes "off". Otherwise the sign of TX minus RX picks "+", "-" or "",
    // and the offset is its size: RX 146.52 MHz with TX 145.92 MHz gives "-" and 0.6 MHz.
    if (!HasTxFrequency(rec)) {
        duplex = "off";
    } else if (!rx || !tx) { // a stored text that is no number: keep it in view
        duplex = "split";
    } else {
        offset = tx.value_or(0) - rx.value_or(0);
        duplex = offset > 0 ? "+" : offset < 0 ? "-" : "";
        offset = offset < 0 ? -offset : offset;
    }
    set(CsvColumn::Duplex, duplex);
    set(CsvColumn::Offset,
        duplex == "split" ? frequencyText(rec.TxFrequency.value()) : MhzText(offset));

    // The encode tone of a channel that cannot transmit is not shown anywhere either.
    const SquelchTone txTone =
        HasTxFrequency(rec) ? squelchTone(rec.TxTone.value()) : SquelchTone{};
    const CsvToneColumns tones = ToneColumns(txTone, squelchTone(rec.RxTone.value()));
    set(CsvColumn::Tone, tones.tone);
    set(CsvColumn::rToneFreq, tones.rToneFreq);
    set(CsvColumn::cToneFreq, tones.cToneFreq);
    set(CsvColumn::DtcsCode, tones.dtcsCode);
    set(CsvColumn::DtcsPolarity, tones.dtcsPolarity);
    set(CsvColumn::RxDtcsCode, tones.rxDtcsCode);
    set(CsvColumn::CrossMode, tones.crossMode);

    set(CsvColumn::Mode, rec.ChannelSpacing == 0 ? "NFM" : "FM");
    set(CsvColumn::TStep, rec.ChannelSpacing == 0 ? "12.50" : "25.00");
    set(CsvColumn::Skip, rec.ScanAdd == 0 ? "S" : "");
    set(CsvColumn::Power, std::string(rec.TxPower == 0 ? kLowPowerWatts : kHighPowerWatts));
    return row;
}

} // namespace

std::string ExportChannelsCsv(const CodePlug& plug) {
    std::vector<const ChannelRecord*> used;
    const int count = std::clamp<int>(plug.ChannelCount, 0, kMaxChannels);
    for (int i = 0; i < count; ++i)
        used.push_back(&plug.Channels[static_cast<std::size_t>(i)]);
    // stable_sort keeps entries that share a channel number in table order. The header line is
    // written even when no channel is in use.
    std::stable_sort(used.begin(), used.end(), [](const auto* a, const auto* b) {
        return a->ChannelNumber < b->ChannelNumber;
    });

    std::string out = CsvLine({kCsvColumnNames.begin(), kCsvColumnNames.end()});
    for (const ChannelRecord* rec : used)
        out += CsvLine(channelRow(*rec));
    return out;
}

} // namespace orvik
