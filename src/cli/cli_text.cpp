/*
 * Formats text for the terminal: trace lines of the bytes exchanged with the radio, notes in the
 * same timestamp column, the radio information record as caption and value lines, and a progress
 * bar redrawn in place.
 */
#include "cli/cli_text.h"

#include "codeplug/models.h"
#include "platform/hex_text.h"

#include <cstdio>

namespace orvik {

namespace {

// Seconds right-aligned in eight columns, then milliseconds as three digits and the mark, so 61234
// gives "      61.234 >".
std::string traceHead(long long milliseconds, const char* mark) {
    char head[48];
    std::snprintf(head, sizeof head, "%8lld.%03lld %s", milliseconds / 1000, milliseconds % 1000,
                  mark);
    return head;
}

} // namespace

std::string TraceLine(long long milliseconds, bool outgoing, std::span<const uint8_t> bytes) {
    std::string line = traceHead(milliseconds, outgoing ? ">" : "<");
    for (uint8_t b : bytes)
        line += " " + HexText(b, 2);
    return line + "\n";
}

std::string TraceNote(long long milliseconds, const std::string& text) {
    return traceHead(milliseconds, "#") + " " + text + "\n";
}

std::string RadioInfoText(const RadioInfo& r) {
    // A band code outside 0 to 2 is shown as code 0 rather than passed on.
    const int band = r.InfoBand >= 0 && r.InfoBand <= 2 ? r.InfoBand : 0;
    const std::pair<const char*, std::string> rows[] = {
        {"Manufacture Code", r.ManufactureCode.value()},
        {"User Code", r.UserCode.value()},
        {"Radio Type", ModelDisplayName(r.InfoModelCode.value())},
        {"Frequency", BandLabelOfCode(band)},
        {"Serial Number", r.SerialNumber.value()},
        {"Producted Date", r.ProductionDate.value()},
        {"Version", r.FirmwareVersion.value()},
        {"Area Code", r.InfoAreaCode.value()},
        {"Maintained Date", r.MaintenanceDate.value()},
        {"Description", r.MaintenanceDescription.value()},
        {"Dealer Code", r.DealerCode.value()},
        {"Stock Date", r.StockDate.value()},
        {"Sell Date", r.SellDate.value()},
        {"Seller", r.Seller.value()},
    };
    std::string out;
    for (const auto& [caption, value] : rows)
        out += std::string(caption) + ": " + value + "\n";
    return out;
}

std::string ProgressBar(int percent, int width) {
    const int p = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    // The percent is clamped to 0 to 100 and the filled part rounds down: 50 percent of width 30
    // gives 15 '#' and 15 spaces. The leading \r sends the cursor back to the start of the line so
    // each bar overwrites the last.
    const int filled = p * width / 100;
    char tail[8];
    std::snprintf(tail, sizeof tail, "] %3d%%", p);
    return "\r[" + std::string(filled, '#') + std::string(width - filled, ' ') + tail;
}

} // namespace orvik
