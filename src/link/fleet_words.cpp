/*
 * Turns a group write's state into lines for the user, in the interface language through ctx.tr:
 * the result word, the summary and the status line. FleetStatusLine reads only the session's
 * public getters and fills %1 with its position.
 */
#include "link/fleet_words.h"

#include "link/link_scope.h"
#include "link/write_run_texts.h"
#include "text/fill_in.h"

namespace orvik {

const std::string& FleetResultText(const LinkScope& ctx, FleetResult result) {
    const auto& t = ctx.writeRun.fleet;
    switch (result) {
    case FleetResult::Verified:
        return ctx.tr(t.Verified);
    case FleetResult::Written:
        return ctx.tr(t.Written);
    case FleetResult::Refused:
        return ctx.tr(t.Refused);
    case FleetResult::Failed:
        // Failed and any value outside the enum end in the failed word below.
        break;
    }
    return ctx.tr(t.Failed);
}

std::string FleetSummaryLine(const LinkScope& ctx, const FleetSession::Counts& c) {
    return FillIn(
        ctx.tr(ctx.writeRun.fleet.Summary),
        {std::to_string(c.programmed), std::to_string(c.refused), std::to_string(c.failed)});
}

std::string FleetStatusLine(const LinkScope& ctx, const FleetSession& session) {
    const auto& t = ctx.writeRun.fleet;
    const std::string n = std::to_string(session.position());
    const auto line = [&](const TextTable& text) { return FillIn(ctx.tr(text), {n}); };
    // Once stopping, reading, programming and unplugging all show the stopping line; waiting keeps
    // its connect line.
    if (session.stopping() && session.stage() != FleetStage::Idle &&
        session.stage() != FleetStage::Waiting)
        return line(t.Stopping);
    switch (session.stage()) {
    case FleetStage::Idle:
        return {};
    case FleetStage::Waiting:
        return line(t.ConnectRadio);
    case FleetStage::Reading:
        return line(t.ReadingRadio);
    case FleetStage::Programming:
        // Any step other than the backup read or the verify read shows as writing.
        switch (session.programmingStep()) {
        case WriteRun::Step::BackupRead:
            return line(t.BackingUpRadio);
        case WriteRun::Step::VerifyRead:
            return line(t.VerifyingRadio);
        default:
            return line(t.WritingRadio);
        }
    case FleetStage::Unplugging:
        break;
    }
    // Unplugging shows the last record, whose position is still position_: "Radio 4 verified —
    // connect the next radio".
    const auto& records = session.records();
    const std::string result =
        records.empty() ? std::string() : FleetResultText(ctx, records.back().result);
    return FillIn(ctx.tr(t.RadioDone), {n, result});
}

} // namespace orvik
