/*
 * Places report sections on pages in coordinates that are fractions of the printable area, and
 * measures only through PageMetrics. PageWriter keeps the current line's y and appends texts to
 * the last page; startPage writes the title, date, header rows and heading, and endPage adds the
 * page number. LayOutReport walks each section's blocks, splits lines that would collide, and
 * starts a new page when a block does not fit or the section's block limit is reached. Eliding
 * cuts only at UTF-8 character starts.
 */
#include "print/report_layout.h"

#include <algorithm>

namespace orvik {
namespace {

// All positions below are fractions of the printable width, or of the printable height for the
// tops.
constexpr double kTitleTop = 0.02;
constexpr double kDateX = 0.75;
constexpr double kHeaderLabelX = 0.08;
constexpr double kHeaderValueX = 0.25;
constexpr double kHeaderSecondLabelX = 0.55;
constexpr double kHeaderSecondValueX = 0.75;
constexpr double kHeadingX = 0.05;
constexpr double kFooterTop = 0.97;
// Between two texts of one line, so that a long one never touches the next.
constexpr double kCellGap = 0.01;

// A single UTF-8 character starts at every byte that is not a continuation byte.
bool startsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// Byte offsets of every character, followed by the text's length; "aé" (bytes 61 C3 A9) gives {0,
// 1, 3}.
std::vector<std::size_t> characterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (startsCharacter(text[i]))
            starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

// Drops one character at a time from the end. "abc" tries "ab...", "a..." and then "...", and
// returns an empty text when even "..." is too wide.
std::string elideRight(const std::string& text, double width, double size, bool bold,
                       const PageMetrics& m) {
    if (m.textWidth(text, size, bold) <= width)
        return text;
    const auto starts = characterStarts(text);
    for (std::size_t keep = starts.size() - 1; keep-- > 0;) {
        std::string candidate = text.substr(0, starts[keep]) + "...";
        if (m.textWidth(candidate, size, bold) <= width)
            return candidate;
    }
    return {};
}

// Writes lines from the top of a page down; knows where the body of the page ends.
class PageWriter {
  public:
    PageWriter(Report& report, const PageMetrics& m) : report_(report), m_(m) {}

    void startPage(const ReportHeader& header, const std::string& heading) {
        ReportPage page;
        // Pages are numbered from 1 in the order they are added.
        page.number = static_cast<int>(report_.size()) + 1;
        report_.push_back(std::move(page));
        y_ = kTitleTop;
        const double titleWidth = m_.textWidth(header.title, kTitlePointSize, true);
        // The title is centred; when it is wider than the page it starts at the left edge.
        put(std::max(0.0, (1.0 - titleWidth) / 2), header.title, kTitlePointSize, true);
        // Two title-sized line advances leave a blank line below the title.
        newLine(kTitlePointSize);
        newLine(kTitlePointSize);
        const double dateWidth = m_.textWidth(header.dateTime, kBodyPointSize, true);
        // The date starts at 0.75 unless it would pass the right edge; it then ends at the edge,
        // but never starts left of 0.
        put(std::min(kDateX, std::max(0.0, 1.0 - dateWidth)), header.dateTime, kBodyPointSize,
            true);
        newLine();
        newLine();
        // True only while the page just added is the report's first, so the right-hand pairs
        // appear on page 1 alone.
        const bool first = report_.size() == 1;
        const std::size_t right = first ? header.firstPage.size() : 0;
        for (std::size_t i = 0; i < std::max(header.rows.size(), right); ++i) {
            // Where a right-hand pair shares the row, the left value must end a gap before that
            // pair's label; otherwise it may reach the page edge.
            const double end = i < right ? kHeaderSecondLabelX - kCellGap : 1.0;
            if (i < header.rows.size()) {
                const auto& [label, value] = header.rows[i];
                put(kHeaderLabelX, label, kBodyPointSize, true);
                put(kHeaderValueX,
                    ElideMiddle(value, end - kHeaderValueX, kBodyPointSize, true, m_),
                    kBodyPointSize, true);
            }
            if (i < right) {
                const auto& [label, value] = header.firstPage[i];
                put(kHeaderSecondLabelX, label, kBodyPointSize, true);
                put(kHeaderSecondValueX,
                    ElideMiddle(value, 1.0 - kHeaderSecondValueX, kBodyPointSize, true, m_),
                    kBodyPointSize, true);
            }
            newLine();
        }
        newLine();
        put(kHeadingX, heading, kBodyPointSize, true);
        newLine();
    }

    void endPage() {
        const std::string footer = "- " + std::to_string(report_.back().number) + " -";
        const double width = m_.textWidth(footer, kBodyPointSize, false);
        // The footer is centred, at the same height on every page, and not bold.
        report_.back().texts.push_back({(1.0 - width) / 2, kFooterTop, footer, kBodyPointSize});
    }

    // Empty texts add nothing to the page.
    void put(double x, const std::string& text, double size = kBodyPointSize, bool bold = false) {
        if (!text.empty())
            report_.back().texts.push_back({x, y_, text, size, bold});
    }
    void newLine(double size = kBodyPointSize) { y_ += m_.lineHeight(size); }

    // The height left before the footer, keeping one body line clear above it; it can be negative.
    double remaining() const { return kFooterTop - m_.lineHeight(kBodyPointSize) - y_; }

  private:
    Report& report_;
    const PageMetrics& m_;
    double y_ = 0;
};

// A line whose texts would run into each other becomes several: the texts after one that
// is too wide for its room move to a line of their own, at their own places.
std::vector<ReportLine> fitLine(const ReportLine& line, const PageMetrics& m) {
    std::vector<ReportLine> out;
    ReportLine current;
    for (std::size_t i = 0; i < line.cells.size(); ++i) {
        ReportCell cell = line.cells[i];
        const bool last = i + 1 == line.cells.size();
        // A cell may extend up to a gap before the next cell's start; the last cell may reach the
        // right edge.
        const double room = (last ? 1.0 : line.cells[i + 1].x - kCellGap) - cell.x;
        const double width = m.textWidth(cell.text, kBodyPointSize, cell.bold);
        // The last cell always stays on the current line, cut at the right edge if it must be.
        if (last || width <= room) {
            if (last)
                cell.text = elideRight(cell.text, 1.0 - cell.x, kBodyPointSize, cell.bold, m);
            current.cells.push_back(std::move(cell));
            continue;
        }
        // Too wide: it may run on to the right edge, but whatever follows starts anew.
        cell.text = elideRight(cell.text, 1.0 - cell.x, kBodyPointSize, cell.bold, m);
        current.cells.push_back(std::move(cell));
        out.push_back(std::move(current));
        current = {};
    }
    // Always pushed, so a line without cells stays one empty line.
    out.push_back(std::move(current));
    return out;
}

} // namespace

// Keeps `keep` characters, the odd one at the head. For "abcdef", 5 kept gives "abc...ef" and 4
// gives "ab...ef". It ends with "..." even when that is wider than `width`.
std::string ElideMiddle(const std::string& text, double width, double pointSize, bool bold,
                        const PageMetrics& m) {
    if (m.textWidth(text, pointSize, bold) <= width)
        return text;
    // Cut only where a character starts, never through one.
    const auto starts = characterStarts(text);
    std::size_t keep = starts.size() - 1;
    while (keep > 0) {
        --keep;
        const std::size_t head = keep / 2 + keep % 2;
        const std::size_t tail = keep / 2;
        const std::string candidate =
            text.substr(0, starts[head]) + "..." + text.substr(starts[starts.size() - 1 - tail]);
        if (m.textWidth(candidate, pointSize, bold) <= width)
            return candidate;
    }
    return "...";
}

Report LayOutReport(const ReportHeader& header, const std::vector<ReportSection>& sections,
                    const PageMetrics& metrics) {
    Report report;
    PageWriter page(report, metrics);
    for (const ReportSection& section : sections) {
        // Each page of a section adds one blank line after the heading, and a second one when the
        // section has blocks. A section without blocks still gets a page of its own.
        auto start = [&] {
            page.startPage(header, section.heading);
            page.newLine();
            if (!section.blocks.empty())
                page.newLine();
        };
        start();
        int blocksOnPage = 0;
        for (const ReportBlock& block : section.blocks) {
            std::vector<ReportLine> lines;
            for (const ReportLine& line : block.lines)
                for (ReportLine& fitted : fitLine(line, metrics))
                    lines.push_back(std::move(fitted));
            // The height of the block after splitting, which can be more lines than the block
            // holds.
            const double height = metrics.lineHeight(kBodyPointSize) * lines.size();
            const bool full =
                section.maxBlocksPerPage > 0 && blocksOnPage == section.maxBlocksPerPage;
            // A new page is started only when the page already holds a block. A block taller than
            // an empty page is therefore placed anyway, running past the footer, instead of
            // starting page after page.
            if (blocksOnPage > 0 && (full || height > page.remaining())) {
                page.endPage();
                start();
                blocksOnPage = 0;
            }
            for (const ReportLine& line : lines) {
                for (const ReportCell& cell : line.cells)
                    page.put(cell.x, cell.text, kBodyPointSize, cell.bold);
                page.newLine();
            }
            ++blocksOnPage;
        }
        // Each section closes its last page, so the next section begins on a new one.
        page.endPage();
    }
    return report;
}

} // namespace orvik
