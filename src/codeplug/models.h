#pragma once

#include "codeplug/codeplug.h"
#include "codeplug/model_state.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvik {

inline constexpr const char* kBandLabels[3] = {"136 - 174 MHz", "200 - 260 MHz", "400 - 480 MHz"};

// The display name of a model code; a code in no row shows as itself.
std::string ModelDisplayName(std::string_view modelCode);
// The version a data file of this model belongs to, or nothing for a foreign model.
std::optional<std::string> VersionOfModel(std::string_view modelCode);

std::string BandLabelOfCode(int code);
int BandCodeOfLabel(std::string_view label);

// Keeps BandLow/BandHigh in step with BandText; call it whenever BandText changes.
void SetBandLimits(ModelState& model);
void SetBand(ModelState& model, std::string_view label);

// Document to globals, after a file is opened or a radio read.
void ApplyModelInfo(ModelState& model, const CodePlug& plug);
// Globals to document, before a save or a write.
void StoreModelInfo(const ModelState& model, CodePlug& plug);

} // namespace orvik
