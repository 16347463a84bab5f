/*
 * Turns how the last read or write ended into one status line in the current language, with the
 * hour and minute filled in where the text takes them.
 */
#include "shell/transfer_outcome.h"

#include "app/app_context.h"
#include "app/texts.h"
#include "text/fill_in.h"

#include <cstdio>

namespace orvik {
namespace {

std::string clock(const std::tm& when) {
    char text[8];
    // The modulo keeps both fields at two digits, so "14:05" and its terminator fit the buffer.
    std::snprintf(text, sizeof text, "%02d:%02d", when.tm_hour % 24, when.tm_min % 60);
    return text;
}

} // namespace

std::string ReadOutcomeText(const AppContext& ctx, TransferEnd end, const std::tm& when) {
    const auto& msg = ctx.texts.msg;
    switch (end) {
    case TransferEnd::Completed:
        return FillIn(ctx.tr(msg.ReadDone), {clock(when)});
    case TransferEnd::Cancelled:
        return ctx.tr(msg.ReadCancelled);
    case TransferEnd::Failed:
    case TransferEnd::None:
        break;
    }
    // Failed and None, and any value outside the enum, get the not-finished text.
    return ctx.tr(msg.ReadNotFinished);
}

std::string WriteOutcomeText(const AppContext& ctx, const WriteOutcome& outcome, bool radioChanged,
                             const std::tm& when) {
    const auto& msg = ctx.texts.msg;
    using Failed = WriteOutcome::Failed;
    // Checked in order: clean, verified and matching; then clean and verified with differences.
    // Next, clean without verification, or failed only at the verify read, counts as written.
    // Otherwise radioChanged chooses between unfinished and nothing written.
    const TextTable& text =
        outcome.failed == Failed::Nothing && outcome.verified && outcome.findings.matches()
            ? msg.WrittenVerifiedAt
        : outcome.failed == Failed::Nothing && outcome.verified ? msg.WrittenDiffersAt
        : outcome.failed == Failed::Nothing || outcome.failed == Failed::VerifyRead ? msg.WrittenAt
        : radioChanged ? msg.WriteNotFinished
                       : msg.NothingWritten;
    return FillIn(ctx.tr(text), {clock(when)});
}

} // namespace orvik
