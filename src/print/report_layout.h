#pragma once

#include "print/report_model.h"

namespace orvik {

inline constexpr double kTitlePointSize = 25;
inline constexpr double kBodyPointSize = 10;

// Lays the sections out on pages: every page starts with the header and its section's
// heading and ends with its number, every section starts on a new page, a block never
// splits across pages, and no text runs into the next one or off the page.
Report LayOutReport(const ReportHeader& header, const std::vector<ReportSection>& sections,
                    const PageMetrics& metrics);

// `text` shortened in the middle with "..." until it is at most `width` wide.
std::string ElideMiddle(const std::string& text, double width, double pointSize, bool bold,
                        const PageMetrics& metrics);

} // namespace orvik
