#pragma once

#include "print/report_model.h"

#include <string>
#include <vector>

namespace orvik::test {

// Every line of a section as its texts joined by "|".
inline std::vector<std::string> RowTexts(const ReportSection& s) {
    std::vector<std::string> out;
    for (const auto& block : s.blocks)
        for (const auto& line : block.lines) {
            std::string joined;
            for (const auto& cell : line.cells)
                joined += (joined.empty() ? "" : "|") + cell.text;
            out.push_back(joined);
        }
    return out;
}

} // namespace orvik::test
