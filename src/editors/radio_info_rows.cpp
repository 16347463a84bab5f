/*
 * Builds the fixed table of radio information rows. Each row pairs a caption member of EmbMsgTexts
 * with the kind of control that shows it, a function that turns a RadioInfo into the text shown,
 * and whether the row is shown. The band row goes through RadioInfoBandIndex, so a band number
 * outside the label table still yields a label.
 */
#include "editors/radio_info_rows.h"

#include "codeplug/models.h"

namespace orvik {
namespace {

// One instantiation per text field: Field is a pointer to a RadioInfo member, and the row shows
// that member's value().
template <auto Field> std::string fieldText(const RadioInfo& info) {
    return (info.*Field).value();
}

std::string modelText(const RadioInfo& info) {
    return ModelDisplayName(info.InfoModelCode.value());
}

std::string bandText(const RadioInfo& info) {
    // The index stays inside kBandLabels because RadioInfoBandIndex never returns one outside it.
    return kBandLabels[RadioInfoBandIndex(info)];
}

using C = RadioInfoRow::Control;

} // namespace

const std::array<RadioInfoRow, kRadioInfoRowCount> kRadioInfoRows = {{
    {&EmbMsgTexts::AreaCode, C::Text, fieldText<&RadioInfo::InfoAreaCode>, false},
    {&EmbMsgTexts::ManufactureCode, C::Text, fieldText<&RadioInfo::ManufactureCode>, true},
    {&EmbMsgTexts::UserCode, C::Text, fieldText<&RadioInfo::UserCode>, true},
    {&EmbMsgTexts::RadioType, C::ModelList, modelText, true},
    {&EmbMsgTexts::Frequency, C::BandList, bandText, true},
    {&EmbMsgTexts::SerialNumber, C::Text, fieldText<&RadioInfo::SerialNumber>, true},
    {&EmbMsgTexts::ProductedDate, C::Text, fieldText<&RadioInfo::ProductionDate>, true},
    {&EmbMsgTexts::MaintainedDate, C::Text, fieldText<&RadioInfo::MaintenanceDate>, false},
    {&EmbMsgTexts::Version, C::Text, fieldText<&RadioInfo::FirmwareVersion>, true},
    {&EmbMsgTexts::Maintained, C::Text, fieldText<&RadioInfo::MaintenanceDescription>, false},
    {&EmbMsgTexts::DealerCode, C::Text, fieldText<&RadioInfo::DealerCode>, false},
    {&EmbMsgTexts::StockDate, C::Text, fieldText<&RadioInfo::StockDate>, false},
    {&EmbMsgTexts::SellDate, C::Text, fieldText<&RadioInfo::SellDate>, false},
    {&EmbMsgTexts::Seller, C::Text, fieldText<&RadioInfo::Seller>, false},
}};

// An InfoBand of -1, or one equal to the label count, falls back to entry 0.
int RadioInfoBandIndex(const RadioInfo& info) {
    return info.InfoBand >= 0 && info.InfoBand < static_cast<int>(std::size(kBandLabels))
               ? info.InfoBand
               : 0;
}

} // namespace orvik
