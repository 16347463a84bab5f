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
constexpr double kLabelX[] = {0.10, 0.55};
constexpr double kValueX[] = {0.30, 0.75};
constexpr int kChannelsPerPage = 8;

// A detail-editor caption and what the channel shows for it.
struct Item {
    const TextTable* caption;
    std::string value;
};

ReportLine twoItems(const PrintScope& ctx, const Item& left, const Item* right) {
    ReportLine line{{{kLabelX[0], ctx.tr(*left.caption)}, {kValueX[0], left.value}}};
    if (right) {
        line.cells.push_back({kLabelX[1], ctx.tr(*right->caption)});
        line.cells.push_back({kValueX[1], right->value});
    }
    return line;
}

ReportBlock channelBlock(const PrintScope& ctx, const ChannelRecord& rec) {
    const ChannelTexts& t = ctx.chanTexts;
    const auto& label = t.DetailLabels;
    const auto& check = t.DetailChecks;
    auto text = [&](int column) { return ChannelCellText(ctx, column, rec); };
    auto onOff = [&](int value) { return ctx.tr(OnOffText(ctx.print, value)); };
    const int n = rec.ChannelNumber;
    ReportBlock block;
    block.lines.push_back(
        {{{kNameX, ctx.tr(t.GroupLabel) + " " + std::to_string((n - 1) / kPositionsPerGroup + 1) +
                       "  " + ctx.tr(t.ChannelLabel) + " " +
                       std::to_string((n - 1) % kPositionsPerGroup + 1)}}});
    const Item rows[][2] = {
        {{&label[0], text(kColRxFrequency) + " MHz"}, {&label[1], text(kColTxFrequency) + " MHz"}},
        {{&label[2], text(kColRxTone)}, {&label[3], text(kColTxTone)}},
        {{&label[6], text(kColTxPower)}, {&label[7], text(kColChannelSpacing)}},
        {{&label[8], text(kColBusyLockout)}, {&label[9], text(kColPttId)}},
        {{&label[4], text(kColOptSignal)}, {&label[11], text(kColCallRelation)}},
        {{&label[12], text(kColCall1)}, {&label[13], text(kColCall2)}},
        {{&check[1], onOff(rec.Reverse)}, {&check[2], onOff(rec.TalkAround)}},
    };
    for (const auto& row : rows)
        block.lines.push_back(twoItems(ctx, row[0], &row[1]));
    block.lines.push_back(twoItems(ctx, {&check[0], onOff(rec.ScanAdd)}, nullptr));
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
