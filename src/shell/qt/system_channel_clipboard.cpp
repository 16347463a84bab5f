/*
 * Carries channels between the program's own clipboard and the desktop clipboard as channel
 * exchange text. publish exports the in-use rows and keeps the exact text it put there;
 * pasteForeign treats any other non-empty text as foreign, plans an import of it, moves its rows
 * to consecutive positions and applies them. The comparison with published_ is what leaves the
 * program's own copies to its own clipboard.
 */
#include "shell/qt/system_channel_clipboard.h"

#include "channels/channel_clipboard.h"
#include "channels/channel_columns.h"
#include "exchange/channel_csv_export.h"
#include "exchange/channel_csv_import.h"
#include "exchange/csv_scope.h"

#include <QClipboard>
#include <QGuiApplication>

namespace orvik {

void SystemChannelClipboard::publish(const CsvScope& ctx) {
    // The working codeplug is copied with its channel list emptied and refilled from the clipboard
    // rows, so the export writes only those rows.
    CodePlug copied = ctx.doc.working;
    copied.ChannelCount = 0;
    // Rows not in use are skipped, and no more than kMaxChannels are taken.
    for (const ChannelRecord& rec : ctx.chan.ChannelClipboard)
        if (rec.InUse == 1 && copied.ChannelCount < kMaxChannels)
            copied.Channels[static_cast<std::size_t>(copied.ChannelCount++)] = rec;
    published_ = QString::fromStdString(ExportChannelsCsv(copied));
    QGuiApplication::clipboard()->setText(published_);
}

std::optional<int> SystemChannelClipboard::pasteForeign(const CsvScope& ctx, int group,
                                                        int position) {
    const QString text = QGuiApplication::clipboard()->text();
    // Empty text, or the text this object published last, is not a foreign paste.
    if (text.isEmpty() || text == published_)
        return std::nullopt;
    CsvImportResult plan = PlanChannelsCsv(ctx, text.toStdString(), false);
    if (!plan.usable || plan.channels.empty())
        return std::nullopt;
    const int needed = static_cast<int>(plan.channels.size());
    // When the rows outnumber the positions PositionsFrom gives from the current one, nothing is
    // applied: the user is warned and 0 is returned.
    if (needed > PositionsFrom(position)) {
        ctx.services.prompter.message(PasteNoRoomText(ctx, needed, position), Icon::Warning,
                                      Buttons::Ok);
        return 0;
    }
    // The rows land one after another from the current row, whatever locations they name.
    for (int i = 0; i < needed; ++i)
        plan.channels[static_cast<std::size_t>(i)].location = ChannelNumberOf(group, position + i);
    // Refusals the plan recorded for the locations the rows named are dropped, as those locations
    // are no longer used.
    plan.refusedLocations.clear();
    ApplyChannelsCsv(ctx, plan);
    return needed;
}

} // namespace orvik
