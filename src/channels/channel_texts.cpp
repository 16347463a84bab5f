/*
 * Fills a ChannelTexts with the texts of the channel grid, the channel value lists and the channel
 * detail editor, one TextTable per text with one version per language. LoadChannelTexts runs the
 * three loaders in turn, and each one sets only its own members, so their order does not matter.
 * The value rules compare typed and picked entries with these texts, so changing a list text
 * changes what an entry must match as well as what is shown.
 */
#include "channels/channel_texts.h"

namespace orvik {
namespace {

void loadGridTexts(ChannelTexts& t) {
    t.GridCaption = {"", "Channel Information[Channel -", "信道信息[信道 -"};
    // One heading per grid column, in column order: headerData indexes this array by the column
    // number, so adding or moving an entry shifts every heading after it.
    t.GridHeadings = {{
        {"", "CH", "信道"},
        {"", "RX Frequency", "接收频率"},
        {"", "TX FreQuency", "发射频率"},
        {"", "CTCSS/DCS Decode", "解码"},
        {"", "CTCSS/DCS Encode", "编码"},
        {"", "TX Power", "发射功率"},
        {"", "Scan Add", "扫描添加"},
        {"", "Opt Signal", "可选信令"},
        {"", "PTT ID", "PTT ID"},
        {"", "Channel Spacing", "宽/窄带"},
        {"", "More", "更多"},
    }};
    t.GroupLabel = {"", "Group", "组"};
    t.ChannelEditButton = {"", "Channel Edit", "信道编辑"};
    // Every language's version must keep all three markers: %1 is the clipboard's channel count,
    // %2 the first target position and %3 the positions left from there.
    t.PasteNoRoom = {"",
                     "Nothing was pasted: the clipboard holds %1 channels, but from channel %2 "
                     "only %3 positions are left in the group.",
                     "未粘贴：剪贴板中有 %1 个信道，但从信道 %2 起本组只剩 %3 个位置。"};
    t.EntryStored = {"", "Entered \"%1\", stored \"%2\".", "输入“%1”，存为“%2”。"};
    // Used for the two frequency columns only; entryMessage fills %3 with the model's band text.
    t.EntryStoredInBand = {"", "Entered %1, stored %2: the radio's band is %3.",
                           "输入 %1，存为 %2：对讲机的频段为 %3。"};
    t.EntryRefused = {"", "\"%1\" is not a value this column takes: it keeps \"%2\".",
                      "“%1”不是此列可取的值，保持“%2”。"};
    t.InsertNoRoom = {"", "Nothing was inserted: channel 16 is in use. Delete or move it first.",
                      "未插入：信道 16 已被使用。请先删除或移动它。"};
}

// The value lists are kept in stored-value order. The detail editor offers only the first two or
// three entries of the option signalling, SP Unmute and busy lock-out lists, so any entry that is
// offered only sometimes must stay at the end of its list.
void loadValueTexts(ChannelTexts& t) {
    t.None = {"", "None", "无"};
    t.TxPower = {{{"", "Low", "低"}, {"", "High", "高"}}};
    t.ScanAdd = {{{"", "Add", "添加"}, {"", "Del", "删除"}}};
    t.OptSignal = {{{"", "None", "无"}, {"", "DTMF", "DTMF"}, {"", "FleetSync", "FleetSync"}}};
    t.PttId = {{{"", "Off", "关"}, {"", "BOT", "BOT"}, {"", "EOT", "EOT"}, {"", "Both", "Both"}}};
    t.ChannelSpacing = {{{"", "12.5K(Narrow)", "12.5K(窄带)"}, {"", "25K(Wide)", "25K(宽带)"}}};
    // SP Unmute has two families of texts: this one is for a channel without a decode tone, and
    // the next one is for a channel with one.
    t.SpUnmuteCarrier = {{{"", "Carrier", "BUSY"},
                          {"", "Carrier + Opt.Sig.", "载波+可选信令"},
                          {"", "Carrier or Opt.Sig", "载波或可选信令"}}};
    t.SpUnmuteTone = {{{"", "QT/DQT", "REPEAT"},
                       {"", "QT/DQT + Opt.Sig.", "QT/DQT +可选信令"},
                       {"", "QT/DQT or Opt.Sig", "QT/DQT或可选信令"}}};
    t.BusyLockout = {{{"", "Off", "关"},
                      {"", "Carrier", "载波"},
                      {"", "Repeater", "Repeater"},
                      {"", "Option Signalling", "可选信令"}}};
    t.CallRelation = {{{"", "And", "与"}, {"", "Or", "或"}}};
    t.CallOff = {"", "Off", "关"};
}

// DetailLabels and DetailChecks follow the detail editor's labels and check boxes from top to
// bottom.
void loadDetailTexts(ChannelTexts& t) {
    t.DetailCaption = {"", "Channel Edit", "信道编辑"};
    t.ChannelLabel = {"", "Channel", "信道"};
    t.DetailLabels = {{
        {"", "RX Frequency", "接收频率"},
        {"", "TX Frequency", "发射频率"},
        {"", "CTCSS/DCS Decode", "CTCSS/DCS 解码"},
        {"", "CTCSS/DCS Encode", "CTCSS/DCS 编码"},
        {"", "Option Signaling", "可选信令"},
        {"", "SP Unmute", "SP不静音"},
        {"", "TX Power", "发射功率"},
        {"", "Channel Spacing", "宽/窄带"},
        {"", "Busy Channel Lock-out", "遇忙锁定"},
        {"", "PTT ID", "PTT ID"},
        {"", "Autodial Memory", "自动拨号存储器"},
        {"", "Signal Relation", "信令关系"},
        {"", "Call 1", "呼叫1"},
        {"", "Call 2", "呼叫2"},
    }};
    t.DetailChecks = {
        {{"", "Scan Add", "扫描添加"}, {"", "Reverse", "倒频"}, {"", "Talk Around", "脱网"}}};
}

} // namespace

// Calling this again only overwrites the members with the same texts.
void LoadChannelTexts(ChannelTexts& t) {
    loadGridTexts(t);
    loadValueTexts(t);
    loadDetailTexts(t);
}

} // namespace orvik
