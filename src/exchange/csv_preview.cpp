/*
 * Builds the import preview table. The plan's channels are sorted by location through pointers, so
 * the plan keeps its own order. Each channel then becomes one row of display strings in the
 * channel grid's wording.
 */
#include "exchange/csv_preview.h"

#include "channels/channel_cell_text.h"
#include "channels/channel_columns.h"
#include "channels/channel_ops.h"
#include "channels/channel_texts.h"
#include "exchange/channel_csv_import.h"
#include "exchange/csv_scope.h"
#include "exchange/csv_texts.h"

#include <algorithm>

namespace orvik {

std::vector<std::array<std::string, kPreviewColumns>> PreviewRows(const CsvScope& ctx,
                                                                  const CsvImportResult& plan) {
    const ChannelTexts& t = ctx.chanTexts;
    std::vector<const CsvChannel*> channels;
    for (const CsvChannel& ch : plan.channels)
        channels.push_back(&ch);
    std::sort(channels.begin(), channels.end(),
              [](const auto* a, const auto* b) { return a->location < b->location; });

    std::vector<std::array<std::string, kPreviewColumns>> rows;
    for (const CsvChannel* ch : channels) {
        // A zero entry means the working document has no channel at this location. Otherwise the
        // entry counts from one, hence entry - 1.
        const int entry = FindChannelEntry(ctx.doc.working, ch->location);
        // A row that leaves power unset shows an existing channel's own TxPower, where nonzero is
        // high. A channel that does not exist yet shows high.
        const bool high =
            ch->highPower.value_or(!entry || ctx.doc.working.Channels[entry - 1].TxPower != 0);
        std::array<std::string, kPreviewColumns> row;
        const auto set = [&row](PreviewColumn c, std::string text) {
            row[static_cast<std::size_t>(c)] = std::move(text);
        };
        set(PreviewColumn::Position, std::to_string(ch->location));
        set(PreviewColumn::Rx, ch->rx);
        set(PreviewColumn::Tx, ch->tx.empty() ? ctx.tr(ctx.csv.NoTx) : ch->tx);
        set(PreviewColumn::Encode, CsvToneName(ctx, ch->txTone));
        set(PreviewColumn::Decode, CsvToneName(ctx, ch->rxTone));
        set(PreviewColumn::Power, ctx.tr(t.TxPower[high ? 1 : 0]));
        set(PreviewColumn::Spacing, ctx.tr(t.ChannelSpacing[ch->wide ? 1 : 0]));
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace orvik
