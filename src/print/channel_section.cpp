#include "print/channel_section.h"

#include "channels/channel_cell_text.h"
#include "channels/channel_columns.h"
#include "channels/channel_texts.h"
#include "print/print_scope.h"
#include "print/print_texts.h"

#include <algorithm>

namespace orvik {
namespace {

constexpr double kNameX = 0.05;
// Three columns of caption and value under the channel's name, so that eight channels fit
// on a page: the frequencies and tones, then what the channel sends with, then its calls
// and switches. Each column is as wide as its longest English caption and value.
constexpr double kLabelX[] = {0.08, 0.41, 0.78};
constexpr double kValueX[] = {0.26, 0.62, 0.895};
constexpr int kChannelsPerPage = 8;

// A detail-editor caption and what the channel shows for it.
struct Item {
    const TextTable* caption;
    std::string value;
};

ReportBlock channelBlock(const PrintScope& ctx, const ChannelRecord& rec) {
    const ChannelTexts& t = ctx.chanTexts;
    const auto& label = t.DetailLabels;
    const auto& check = t.DetailChecks;
    auto text = [&](int column) { return ChannelCellText(ctx, column, rec); };
    auto onOff = [&](int value) { return ctx.tr(OnOffText(ctx.print, value)); };
    const int n = rec.ChannelNumber;
    ReportBlock block;
    block.lines.push_back(
        {{{kNameX,
           ctx.tr(t.GroupLabel) + " " + std::to_string((n - 1) / kPositionsPerGroup + 1) + "  " +
               ctx.tr(t.ChannelLabel) + " " + std::to_string((n - 1) % kPositionsPerGroup + 1),
           true}}});
    const Item rows[][3] = {
        {{&label[0], text(kColRxFrequency) + " MHz"},
         {&label[6], text(kColTxPower)},
         {&label[12], text(kColCall1)}},
        {{&label[1], text(kColTxFrequency) + " MHz"},
         {&label[8], text(kColBusyLockout)},
         {&label[13], text(kColCall2)}},
        {{&label[2], text(kColRxTone)},
         {&label[9], text(kColPttId)},
         {&check[1], onOff(rec.Reverse)}},
        {{&label[3], text(kColTxTone)},
         {&label[4], text(kColOptSignal)},
         {&check[2], onOff(rec.TalkAround)}},
        {{&label[7], text(kColChannelSpacing)},
         {&label[11], text(kColCallRelation)},
         {&check[0], onOff(rec.ScanAdd)}},
    };
    for (const auto& row : rows) {
        ReportLine line;
        for (std::size_t c = 0; c < std::size(row); ++c) {
            line.cells.push_back({kLabelX[c], ctx.tr(*row[c].caption)});
            line.cells.push_back({kValueX[c], row[c].value});
        }
        block.lines.push_back(std::move(line));
    }
    return block;
}

} // namespace

ReportSection ChannelSection(const PrintScope& ctx) {
    ReportSection section{ctx.tr(ctx.print.ChannelHeading), {}, kChannelsPerPage};
    const CodePlug& plug = ctx.doc.working;
    const int count = std::clamp<int>(plug.ChannelCount, 0, kMaxChannels);
    std::vector<const ChannelRecord*> channels;
    for (int i = 0; i < count; ++i)
        channels.push_back(&plug.Channels[static_cast<std::size_t>(i)]);
    std::stable_sort(channels.begin(), channels.end(), [](const auto* a, const auto* b) {
        return a->ChannelNumber < b->ChannelNumber;
    });
    for (const ChannelRecord* rec : channels)
        section.blocks.push_back(channelBlock(ctx, *rec));
    return section;
}

} // namespace orvik
