#pragma once

#include "codeplug/codeplug.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace orvik {

inline constexpr std::size_t kCodePlugFileSize = 2019;
inline constexpr std::size_t kCompanionFileSize = 6;

using CodePlugBytes = std::array<uint8_t, kCodePlugFileSize>;

CodePlugBytes SerializeCodePlug(const CodePlug& plug);
CodePlug DeserializeCodePlug(std::span<const uint8_t, kCodePlugFileSize> bytes);

std::array<uint8_t, kCompanionFileSize> SerializeCompanion(const CompanionSettings& c);
CompanionSettings DeserializeCompanion(std::span<const uint8_t, kCompanionFileSize> bytes);

// Why a record cannot be trusted (counts out of range, channel numbers outside 1..16
// or repeated among the used entries), or nothing when it is sound.
std::optional<std::string> CodePlugDefect(const CodePlug& plug);

} // namespace orvik
