#pragma once

#include "print/report_model.h"

#include <string>
#include <utility>
#include <vector>

namespace orvik {

// Where a settings section prints a caption and its value, and a second pair on the same
// line.
inline constexpr double kLabelX = 0.10;
inline constexpr double kValueX = 0.35;
inline constexpr double kSecondLabelX = 0.55;
inline constexpr double kSecondValueX = 0.75;
// A title inside a section, under the section's heading.
inline constexpr double kTabTitleX = 0.05;

// One line that stays together.
inline ReportBlock Row(std::vector<ReportCell> cells) {
    return ReportBlock{{ReportLine{std::move(cells)}}};
}

inline ReportBlock Row(std::string label, std::string value) {
    return Row({{kLabelX, std::move(label)}, {kValueX, std::move(value)}});
}

inline ReportBlock Row(std::string label, std::string value, std::string label2,
                       std::string value2) {
    return Row({{kLabelX, std::move(label)},
                {kValueX, std::move(value)},
                {kSecondLabelX, std::move(label2)},
                {kSecondValueX, std::move(value2)}});
}

} // namespace orvik
