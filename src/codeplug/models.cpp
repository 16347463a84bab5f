/*
 * Turns a data file's model and band fields into the ModelState the rest of the program reads, and
 * back. A model code is looked up in a two-row table for its name and version. A band code indexes
 * kBandLabels, and the band limits are parsed back out of the label text. ApplyModelInfo and
 * StoreModelInfo copy in opposite directions.
 */
#include "codeplug/models.h"

#include "codeplug/number_text.h"

#include <array>

namespace orvik {
namespace {

struct ModelRow {
    const char* code;
    const char* name;
    const char* version;
};
constexpr std::array<ModelRow, 2> kModels{{{"RM40A", "Orvik", "V300"}, {"RM40B", "Orvik", "V200"}}};

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

} // namespace

std::string ModelDisplayName(std::string_view modelCode) {
    const std::string clean = FixedText<1>::trimmedFixedText(modelCode);
    for (const auto& row : kModels)
        if (clean == row.code)
            return row.name;
    return clean;
}

std::optional<std::string> VersionOfModel(std::string_view modelCode) {
    // Unlike ModelDisplayName, leading blanks are stripped too, so " RM40A" still finds its
    // version.
    const std::string code(trimBlanks(FixedText<1>::trimmedFixedText(modelCode)));
    for (const auto& row : kModels)
        if (code == row.code)
            return row.version;
    return std::nullopt;
}

std::string BandLabelOfCode(int code) {
    // Every code other than 0 or 1 shows as the third label. An unknown label goes back as 0, so
    // the pair round-trips only codes 0..2.
    return kBandLabels[code == 0 || code == 1 ? code : 2];
}

int BandCodeOfLabel(std::string_view label) {
    for (int i = 0; i < 3; ++i)
        if (label == kBandLabels[i])
            return i;
    return 0;
}

void SetBandLimits(ModelState& model) {
    const std::string& t = model.BandText;
    // "136 - 174 MHz" gives 136 from characters 0..2 and 174 from characters 6..8. A limit that
    // does not parse, or a text of six characters or fewer, becomes 0.
    model.BandLow = ParseNumber(t.substr(0, 3)).value_or(0);
    model.BandHigh = ParseNumber(t.size() > 6 ? t.substr(6, 3) : std::string{}).value_or(0);
}

void SetBand(ModelState& model, std::string_view label) {
    model.BandText = label;
    SetBandLimits(model);
}

void ApplyModelInfo(ModelState& model, const CodePlug& plug) {
    model.ModelCodeText = trimBlanks(plug.ModelCode.value());
    SetBand(model, BandLabelOfCode(plug.BandCode));
}

void StoreModelInfo(const ModelState& model, CodePlug& plug) {
    plug.ModelCode.set(model.ModelCodeText);
    plug.BandCode = static_cast<int16_t>(BandCodeOfLabel(model.BandText));
}

} // namespace orvik
