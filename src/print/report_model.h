#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

// --- What a section says, before it meets paper ------------------------------------------

// One text of a line, starting at x (a fraction of the printable width).
struct ReportCell {
    double x = 0;
    std::string text;
    bool bold = false; // a name or title that starts a group of lines
};

// One printed line; a line without cells is an empty line.
struct ReportLine {
    std::vector<ReportCell> cells;
};

// Lines that stay together on one page (one channel, or one row of settings).
struct ReportBlock {
    std::vector<ReportLine> lines;
};

struct ReportSection {
    std::string heading;
    std::vector<ReportBlock> blocks;
    int maxBlocksPerPage = 0; // 0: as many as fit
};

// The rows every page starts with.
struct ReportHeader {
    std::string title;
    std::string dateTime;
    std::vector<std::pair<std::string, std::string>> rows; // label, value
    // Pairs the first page adds on the right of the rows, top down.
    std::vector<std::pair<std::string, std::string>> firstPage = {};
};

// --- The report laid out on pages --------------------------------------------------------

// A text at (x, y), fractions of the printable width and height; y is the top of its line.
struct PlacedText {
    double x = 0;
    double y = 0;
    std::string text;
    double pointSize = 10;
    bool bold = false;
};

struct ReportPage {
    int number = 0;
    std::vector<PlacedText> texts;
};

using Report = std::vector<ReportPage>;

// How big texts come out on the page the report is laid out for.
struct PageMetrics {
    // Width of a text as a fraction of the printable width.
    std::function<double(std::string_view text, double pointSize, bool bold)> textWidth;
    // Height of one line as a fraction of the printable height.
    std::function<double(double pointSize)> lineHeight;
};

} // namespace orvik
