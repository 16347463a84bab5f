/*
 * Builds the single line that write-group prints for each finished radio. Model, band and version
 * are joined by commas, serial and Self ID are added, and the reason and backup path follow when
 * present.
 */
#include "cli/write_group_text.h"

#include "link/fleet_words.h"
#include "link/link_scope.h"

namespace orvik {

std::string FleetRecordLine(const LinkScope& ctx, const FleetRecord& r) {
    std::string facts;
    // Empty facts are skipped, so no stray comma appears between them.
    for (const std::string& fact : {r.model, r.band, r.version})
        if (!fact.empty())
            facts += (facts.empty() ? "" : ", ") + fact;
    if (!r.serial.empty())
        facts += ", serial " + r.serial;
    if (!r.selfId.empty())
        facts += ", Self ID " + r.selfId;
    std::string line =
        "Radio " + std::to_string(r.position) + ": " + FleetResultText(ctx, r.result);
    if (!facts.empty())
        line += " (" + facts + ")";
    // The reason is added only when its translation is non-empty.
    if (!ctx.tr(r.reason).empty())
        line += ": " + ctx.tr(r.reason);
    if (!r.backupFile.empty())
        line += "\n  backup: " + r.backupFile.string();
    return line;
}

} // namespace orvik
