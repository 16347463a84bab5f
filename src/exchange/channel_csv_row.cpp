/*
 * Turns one exchange-layout row into a CsvChannel or a refusal reason. ReadCsvHeader maps column
 * names to field positions once. ReadChannelRow wraps the row in RowFields, which reads trimmed
 * fields by column, and runs a RowReader through location, RX, TX, tones, mode, power and skip, in
 * that order. Each step either fills the channel or records a translated reason and ends the
 * chain, so a refused row reports only its first fault.
 */
#include "exchange/channel_csv_row.h"

#include "codeplug/number_text.h"
#include "codeplug/tone_lists.h"
#include "exchange/csv_frequency.h"
#include "exchange/csv_scope.h"
#include "exchange/csv_texts.h"
#include "text/fill_in.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace orvik {
namespace {

using Kind = SquelchTone::Kind;

std::string trimmed(std::string_view s) {
    return std::string(TrimField(s));
}

std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A row's fields by column. A missing column reads as nothing; a row shorter than the
// header reads as blank in the columns it lacks.
class RowFields {
  public:
    RowFields(const CsvHeader& header, const CsvRecord& row) : header_(header), row_(row) {}
    // get tells an absent column (nullopt) from a field the row is too short to hold (empty
    // string). text treats both of these, and an empty field, as the fallback.
    std::optional<std::string> get(CsvColumn c) const {
        const auto at = header_.at[static_cast<std::size_t>(c)];
        if (!at)
            return std::nullopt;
        return *at < row_.fields.size() ? trimmed(row_.fields[*at]) : std::string{};
    }
    bool has(CsvColumn c) const { return header_.has(c); }
    std::string text(CsvColumn c, std::string fallback = {}) const {
        const auto value = get(c);
        return value && !value->empty() ? *value : fallback;
    }

  private:
    const CsvHeader& header_;
    const CsvRecord& row_;
};

// The typed tones the grid stores outside the list, in tenths of Hz.
constexpr long long kLowestTypedTone = 500;
// The range runs from 500 to 2600 tenths, that is 50.0 to 260.0 Hz, with both ends included.
constexpr long long kHighestTypedTone = 2600;

long long bandHz(double mhz) {
    // Band limits are held in MHz as doubles. Rounding rather than truncating keeps a value such
    // as 145.8 MHz, which is inexact in binary, at its whole Hz.
    return std::llround(mhz * 1e6);
}

std::optional<int> location(const std::string& text) {
    // Only one or two ASCII digits are accepted: "07" reads as 7, while "+5", "5.0" and "100" are
    // refused. A value of 0 or above kMaxChannels is refused too.
    if (text.empty() || text.size() > 2 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(c & 0xFF); }))
        return std::nullopt;
    const int n = std::stoi(text);
    return n >= 1 && n <= kMaxChannels ? std::optional<int>(n) : std::nullopt;
}

// The list's own spelling of a CTCSS tone ("88.50" and "88.5" are one tone), or nothing.
std::optional<std::string> listedTone(const std::string& text) {
    const auto hz = ParseNumber(text);
    if (!hz)
        return std::nullopt;
    for (std::string_view tone : kCtcssTones)
        if (std::fabs(*ParseNumber(tone) - *hz) < 1e-6)
            return std::string(tone);
    return std::nullopt;
}

// A tone as the channel grid takes it typed: a listed one by the list's spelling, or any
// other from 50.0 to 260.0 Hz in tenths, which the radio holds as a tone of its own.
std::optional<std::string> ctcssTone(const std::string& text) {
    if (auto name = listedTone(text))
        return name;
    const auto hz = ParseNumber(text);
    if (!hz || !std::isfinite(*hz))
        return std::nullopt;
    const long long tenths = std::llround(*hz * 10);
    // Only whole tenths pass. "123.4" gives 1234 tenths and passes; "123.45" is half a tenth off
    // and is refused, and so is "30", whose 300 tenths fall below the range.
    if (std::fabs(*hz * 10 - static_cast<double>(tenths)) > 1e-6 || tenths < kLowestTypedTone ||
        tenths > kHighestTypedTone)
        return std::nullopt;
    return FormatFixed(static_cast<double>(tenths) / 10, 1, 1);
}

// "023" for "23" or "023", when the radio knows the code.
std::optional<std::string> listedDcs(const std::string& text) {
    // Only octal digits are accepted, as DCS codes are written in octal. "23" is padded to "023"
    // and must then appear in kDcsCodes, while "8" is refused.
    if (text.empty() || text.size() > 3 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '7'; }))
        return std::nullopt;
    const std::string code = std::string(3 - text.size(), '0') + text;
    if (std::find(kDcsCodes.begin(), kDcsCodes.end(), code) == kDcsCodes.end())
        return std::nullopt;
    return code;
}

// Two power levels: anything short of full power, named or in watts, is the low one, so
// an import never makes a channel transmit harder than its source did.
std::optional<bool> highPower(const std::string& text) {
    const std::string name = lower(text);
    // Names are matched by prefix after lowering, so "High", "MAX" and "Medium" all count.
    if (name.starts_with("high") || name.starts_with("max"))
        return true;
    if (name.starts_with("low") || name.starts_with("mid") || name.starts_with("med"))
        return false;
    std::string number = name;
    // A trailing "w" is dropped, so "5W" and "5 w" both read as 5 watts and are compared against
    // kHighPowerFromWatts.
    if (number.ends_with("w"))
        number = trimmed(number.substr(0, number.size() - 1));
    const auto watts = ParseNumber(number);
    if (!watts || *watts < 0)
        return std::nullopt;
    return *watts >= kHighPowerFromWatts;
}

class RowReader {
  public:
    RowReader(const CsvScope& ctx, const RowFields& f) : ctx_(ctx), t_(ctx.csv), f_(f) {}

    CsvRowReading read(int line) {
        CsvRowReading out;
        // The location is read first so that a later refusal can still name it in the plan. refuse
        // leaves the location at 0 when it cannot be read.
        const std::string where = f_.text(CsvColumn::Location);
        const auto number = location(where);
        if (!number)
            return refuse(t_.BadLocation, {where});
        out.location = *number;
        CsvChannel ch;
        ch.line = line;
        ch.location = *number;
        // A row counts as named when it carries a Name or a Comment, neither of which store uses.
        ch.named = !f_.text(CsvColumn::Name).empty() || !f_.text(CsvColumn::Comment).empty();
        if (readChannel(ch))
            out.channel = std::move(ch);
        else
            out.reason = std::move(reason_);
        return out;
    }

  private:
    const CsvScope& ctx_;
    const CsvTexts& t_;
    const RowFields& f_;
    std::string reason_;

    CsvRowReading refuse(const TextTable& text, const std::vector<std::string>& values) {
        fail(text, values);
        return {std::nullopt, std::move(reason_), 0};
    }
    bool fail(const TextTable& text, const std::vector<std::string>& values) {
        reason_ = FillIn(ctx_.tr(text), values);
        return false;
    }
    std::string bandLow() const { return PlainNumber(ctx_.model.BandLow); }
    std::string bandHigh() const { return PlainNumber(ctx_.model.BandHigh); }
    bool inBand(long long hz) const {
        return hz >= bandHz(ctx_.model.BandLow) && hz <= bandHz(ctx_.model.BandHigh);
    }

    bool readChannel(CsvChannel& ch) {
        long long rx = 0;
        // && stops at the first failing step and leaves that step's reason in reason_. rx carries
        // the checked RX, in Hz, into readTx.
        return readRx(rx) && readTx(rx, ch) && readTones(ch) && readMode(ch) && readPower(ch) &&
               readSkip(ch);
    }

    bool readRx(long long& hz) {
        const std::string text = f_.text(CsvColumn::Frequency);
        const MhzReading r = ReadMhz(text);
        if (r.status == MhzReading::Status::NotNumber)
            return fail(t_.BadFrequency, {text});
        if (r.status == MhzReading::Status::TooFine)
            return fail(t_.TooFine, {text});
        // RX must lie within the model's band, ends included, and the reason quotes the band
        // limits.
        if (!inBand(r.hz))
            return fail(t_.RxOutOfBand, {MhzText(r.hz), bandLow(), bandHigh()});
        hz = r.hz;
        return true;
    }

    bool readTx(long long rx, CsvChannel& ch) {
        ch.rx = ChannelFreqText(rx);
        const std::string duplexText = f_.text(CsvColumn::Duplex);
        const std::string duplex = lower(duplexText);
        if (duplex != "" && duplex != "+" && duplex != "-" && duplex != "split" && duplex != "off")
            return fail(t_.BadDuplex, {duplexText});
        if (duplex == "off")
            return true;
        long long tx = rx;
        if (duplex != "") {
            // A missing offset reads as 0, so "+" with no Offset field gives a TX equal to RX.
            const std::string offsetText = f_.text(CsvColumn::Offset, "0");
            const MhzReading offset = ReadMhz(offsetText);
            if (offset.status == MhzReading::Status::NotNumber)
                return fail(t_.BadOffset, {offsetText});
            if (offset.status == MhzReading::Status::TooFine)
                return fail(t_.TooFine, {offsetText});
            // With "+" or "-", the offset is added to or subtracted from RX: 146.52 MHz minus 0.6
            // MHz gives 145.92 MHz. With "split", the Offset field holds the TX frequency itself.
            tx = duplex == "+" ? rx + offset.hz : duplex == "-" ? rx - offset.hz : offset.hz;
        }
        if (!inBand(tx))
            return fail(t_.TxOutOfBand,
                        {tx < 0 ? "-" + MhzText(-tx) : MhzText(tx), bandLow(), bandHigh()});
        ch.tx = ChannelFreqText(tx);
        return true;
    }

    bool readTones(CsvChannel& ch) {
        CsvToneColumns c;
        c.tone = f_.text(CsvColumn::Tone);
        // A file with only one of the two tone columns means that one for both tones.
        const CsvColumn rTone =
            f_.has(CsvColumn::rToneFreq) ? CsvColumn::rToneFreq : CsvColumn::cToneFreq;
        const CsvColumn cTone =
            f_.has(CsvColumn::cToneFreq) ? CsvColumn::cToneFreq : CsvColumn::rToneFreq;
        c.rToneFreq = f_.text(rTone, c.rToneFreq);
        c.cToneFreq = f_.text(cTone, c.cToneFreq);
        c.dtcsCode = f_.text(CsvColumn::DtcsCode, c.dtcsCode);
        c.dtcsPolarity = f_.text(CsvColumn::DtcsPolarity, c.dtcsPolarity);
        // An absent RxDtcsCode falls back to the DtcsCode just read, so one code serves both
        // directions.
        c.rxDtcsCode = f_.text(CsvColumn::RxDtcsCode, c.dtcsCode);
        c.crossMode = f_.text(CsvColumn::CrossMode, c.crossMode);
        const ToneReading r = ReadToneColumns(c);
        if (r.fault) {
            const TextTable& text = r.fault->kind == ToneFault::Kind::ToneMode    ? t_.BadToneMode
                                    : r.fault->kind == ToneFault::Kind::CrossMode ? t_.BadCrossMode
                                                                                  : t_.BadPolarity;
            return fail(text, {r.fault->value});
        }
        ch.txTone = r.tones->tx;
        ch.rxTone = r.tones->rx;
        // A channel that cannot transmit has no encode tone.
        if (ch.tx.empty())
            ch.txTone = {};
        // The encode tone is cleared before it is checked, so an RX-only row is never refused for
        // a bad encode tone.
        return listed(ch.txTone) && listed(ch.rxTone);
    }

    bool listed(SquelchTone& tone) {
        if (tone.kind == Kind::Ctcss) {
            const auto name = ctcssTone(tone.value);
            if (!name)
                return fail(t_.BadTone, {tone.value});
            // The tone is stored in the spelling ctcssTone gives: the list's own spelling, or the
            // one-decimal form.
            tone.value = *name;
        } else if (tone.kind == Kind::Dcs) {
            const auto code = listedDcs(tone.value);
            if (!code)
                return fail(t_.BadDcsCode, {tone.value});
            tone.value = *code;
        }
        return true;
    }

    bool readMode(CsvChannel& ch) {
        const std::string mode = f_.text(CsvColumn::Mode, "FM");
        if (!SameWord(mode, "FM") && !SameWord(mode, "NFM"))
            return fail(t_.BadMode, {mode});
        ch.wide = SameWord(mode, "FM");
        return true;
    }

    bool readPower(CsvChannel& ch) {
        const std::string power = f_.text(CsvColumn::Power);
        if (power.empty())
            return true;
        ch.highPower = highPower(power);
        return ch.highPower ? true : fail(t_.BadPower, {power});
    }

    // "P" (priority scan) stays in the scan: the radio keeps its priority channels in the
    // scan settings, not per channel.
    bool readSkip(CsvChannel& ch) {
        const std::string skip = f_.text(CsvColumn::Skip);
        if (!skip.empty() && !SameWord(skip, "S") && !SameWord(skip, "P"))
            return fail(t_.BadSkip, {skip});
        // Only "S" takes a channel out of the scan; a blank field or "P" keeps it in.
        ch.scan = !SameWord(skip, "S");
        return true;
    }
};

} // namespace

CsvHeader ReadCsvHeader(const CsvRecord& header) {
    CsvHeader h;
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string_view name = TrimField(header.fields[i]);
        for (std::size_t c = 0; c < kCsvColumnNames.size(); ++c)
            if (!h.at[c] && SameWord(name, kCsvColumnNames[c]))
                h.at[c] = i;
    }
    return h;
}

CsvRowReading ReadChannelRow(const CsvScope& ctx, const CsvHeader& header, const CsvRecord& row) {
    const RowFields fields(header, row);
    return RowReader(ctx, fields).read(row.line);
}

} // namespace orvik
