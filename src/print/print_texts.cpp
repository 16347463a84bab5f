/*
 * Fills the print dialog and report texts. Each is a three-entry table whose second and third
 * entries are English and Chinese. Also maps stored check values to On/Off texts.
 */
#include "print/print_texts.h"

namespace orvik {

void LoadPrintTexts(PrintTexts& t) {
    t.Caption = {"", "Print List", "打印列表"};
    // Ordered by check box index, the same index the print list dialog uses for its boxes.
    t.Sections = {{
        {"", "Channel Infomation", "信道信息"},
        {"", "Function Setup", "功能设定"},
        {"", "Key Setting", "键设置"},
        {"", "Scan Information", "扫描信息"},
        {"", "Embedded Message", "嵌入信息"},
        {"", "Local Message", "本机信息"},
        {"", "DTMF", "DTMF"},
    }};
    t.SelectAll = {"", "Select &All", "选择所有(&A)"};
    t.ClearAll = {"", "&Clear All", "清除所有(&C)"};
    t.Set = {"", "&Set", "设置(&S)"};
    t.Preview = {"", "Pre&view", "预览(&V)"};
    t.NothingSelected = {"", "Please select printing items.", "请选择打印项目。"};
    t.PrintFailed = {"", "The report could not be printed; nothing was printed.",
                     "报告无法打印，未打印任何内容。"};
    t.Title = {"", "Orvik Radio Programming Information", "Orvik 对讲机编程信息"};
    t.Model = {"", "Model", "机型"};
    t.Frequency = {"", "Frequency", "频率"};
    t.FileName = {"", "File Name", "文件名"};
    t.ModelCode = {"", "Model Code", "型号代码"};
    t.ChannelsInUse = {"", "Channels in Use", "已用信道"};
    t.RadioInfoNotRead = {"", "No radio information has been read from a radio.",
                          "尚未从对讲机读取本机信息。"};
    // Indexed by value + 1, so -1 gets the empty text, 0 gets Off and 1 gets On.
    t.OnOff = {{{"", "", ""}, {"", "Off", "关"}, {"", "On", "开"}}};
    t.ChannelHeading = {"", "Channel Infomation", "信道信息"};
    t.FunctionHeading = {"", "Function Setup", "功能设定"};
    t.KeyHeading = {"", "Key Setting", "键设定"};
    t.ScanHeading = {"", "Scan Information", "扫描信息"};
    t.DtmfHeading = {"", "DTMF", "DTMF(双音多频)"};
}

const TextTable& OnOffText(const PrintTexts& t, int value) {
    static const TextTable none{};
    // Values outside -1..1 get a static empty table, so the caller always gets a valid reference;
    // a value of 2, for example, prints nothing.
    return value >= -1 && value <= 1 ? t.OnOff[static_cast<std::size_t>(value + 1)] : none;
}

} // namespace orvik
