/*
 * Maps a pair of squelch tones to and from the layout's tone columns. ToneColumns picks the
 * simplest mode that can express the pair (Tone, TSQL, DTCS or Cross) and fills only the columns
 * that mode reads. ReadToneColumns goes the other way: it takes each side's kind from the mode, or
 * from the two sides of the cross mode, and its value from the matching column, then reads the DCS
 * polarity. Values stay text; neither function checks them against a tone or code list.
 */
#include "exchange/csv_tone_mode.h"

#include "exchange/csv_text.h"

#include <cctype>

namespace orvik {
namespace {

using Kind = SquelchTone::Kind;

// The spelling of one side of a cross mode: "Tone", "DTCS" or nothing.
std::string_view sideName(Kind kind) {
    return kind == Kind::Ctcss ? "Tone" : kind == Kind::Dcs ? "DTCS" : "";
}

std::optional<Kind> sideKind(std::string_view name) {
    if (name.empty())
        return Kind::None;
    if (SameWord(name, "Tone"))
        return Kind::Ctcss;
    if (SameWord(name, "DTCS"))
        return Kind::Dcs;
    return std::nullopt;
}

} // namespace

CsvToneColumns ToneColumns(const SquelchTone& tx, const SquelchTone& rx) {
    CsvToneColumns c;
    const auto polarity = [](const SquelchTone& t) { return t.reversed ? 'R' : 'N'; };
    // No tones on either side leave every column empty, which reads back as a blank mode.
    if (tx.kind == Kind::None && rx.kind == Kind::None)
        return c;
    if (tx.kind == Kind::Ctcss && rx.kind == Kind::None) {
        c.tone = "Tone";
        c.rToneFreq = tx.value;
    } else if (tx.kind == Kind::Ctcss && rx == tx) {
        c.tone = "TSQL";
        c.cToneFreq = tx.value;
    } else if (tx.kind == Kind::Dcs && rx.kind == Kind::Dcs && tx.value == rx.value) {
        c.tone = "DTCS";
        c.dtcsCode = tx.value;
        c.dtcsPolarity = {polarity(tx), polarity(rx)};
    } else {
        c.tone = "Cross";
        c.crossMode = std::string(sideName(tx.kind)) + "->" + std::string(sideName(rx.kind));
        if (tx.kind == Kind::Ctcss)
            c.rToneFreq = tx.value;
        if (tx.kind == Kind::Dcs)
            c.dtcsCode = tx.value;
        if (rx.kind == Kind::Ctcss)
            c.cToneFreq = rx.value;
        if (rx.kind == Kind::Dcs)
            c.rxDtcsCode = rx.value;
        // Polarity is written for every cross, even with no DCS side, and is ignored on reading
        // unless a side is DCS.
        c.dtcsPolarity = {polarity(tx), polarity(rx)};
    }
    return c;
}

ToneReading ReadToneColumns(const CsvToneColumns& c) {
    const std::string_view mode = TrimField(c.tone);
    Kind txKind = Kind::None;
    Kind rxKind = Kind::None;
    std::string txValue;
    std::string rxValue;
    if (mode.empty()) {
        // A blank mode means no tones and no fault, whatever the other columns hold.
        return {TonePair{}, {}};
    } else if (SameWord(mode, "Tone")) {
        txKind = Kind::Ctcss;
        txValue = c.rToneFreq;
    } else if (SameWord(mode, "TSQL")) {
        txKind = rxKind = Kind::Ctcss;
        txValue = rxValue = c.cToneFreq;
    } else if (SameWord(mode, "DTCS")) {
        txKind = rxKind = Kind::Dcs;
        txValue = rxValue = c.dtcsCode;
    } else if (SameWord(mode, "Cross")) {
        const std::string_view cross = TrimField(c.crossMode);
        const auto arrow = cross.find("->");
        const auto tx = arrow == std::string_view::npos
                            ? std::nullopt
                            : sideKind(TrimField(cross.substr(0, arrow)));
        const auto rx = arrow == std::string_view::npos
                            ? std::nullopt
                            : sideKind(TrimField(cross.substr(arrow + 2)));
        // "->" alone would be no tones at all, which the layout writes as a blank mode.
        if (!tx || !rx || (*tx == Kind::None && *rx == Kind::None))
            return {{}, ToneFault{ToneFault::Kind::CrossMode, c.crossMode}};
        txKind = *tx;
        rxKind = *rx;
        // A side of kind None still picks a column here, but that value is discarded below, since
        // None keeps an empty value.
        txValue = txKind == Kind::Ctcss ? c.rToneFreq : c.dtcsCode;
        rxValue = rxKind == Kind::Ctcss ? c.cToneFreq : c.rxDtcsCode;
    } else {
        return {{}, ToneFault{ToneFault::Kind::ToneMode, c.tone}};
    }

    TonePair pair{{txKind, txKind == Kind::None ? "" : std::string(TrimField(txValue)), false},
                  {rxKind, rxKind == Kind::None ? "" : std::string(TrimField(rxValue)), false}};
    // Polarity is required only when a side is DCS. For example, Cross "Tone->DTCS" with "NR" sets
    // rx.reversed; the N is checked but has no effect on the CTCSS side.
    if (txKind == Kind::Dcs || rxKind == Kind::Dcs) {
        const std::string_view polarity = TrimField(c.dtcsPolarity);
        const auto letter = [](char p) { return std::toupper(static_cast<unsigned char>(p)); };
        if (polarity.size() != 2 || (letter(polarity[0]) != 'N' && letter(polarity[0]) != 'R') ||
            (letter(polarity[1]) != 'N' && letter(polarity[1]) != 'R'))
            return {{}, ToneFault{ToneFault::Kind::Polarity, c.dtcsPolarity}};
        pair.tx.reversed = txKind == Kind::Dcs && letter(polarity[0]) == 'R';
        pair.rx.reversed = rxKind == Kind::Dcs && letter(polarity[1]) == 'R';
    }
    return {pair, {}};
}

} // namespace orvik
