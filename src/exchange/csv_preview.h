#pragma once

#include <array>
#include <string>
#include <vector>

namespace orvik {

struct CsvScope;
struct CsvImportResult;

// The columns an import preview shows for each channel that will come in.
enum class PreviewColumn { Position, Rx, Tx, Encode, Decode, Power, Spacing };
inline constexpr std::size_t kPreviewColumns = 7;

// One channel of a plan in the words of the channel grid ("435.12500", "D023N", "High"),
// in channel-number order. A row that leaves the power unsaid shows the power the channel
// keeps.
std::vector<std::array<std::string, kPreviewColumns>> PreviewRows(const CsvScope& ctx,
                                                                  const CsvImportResult& plan);

} // namespace orvik
