/*
 * Fills the Key Setting caption and the key function names. Each is a TextTable of an empty first
 * text, English and Chinese.
 */
#include "editors/key_assignm_texts.h"

namespace orvik {

void LoadKeyAssignmTexts(KeyAssignmTexts& t) {
    t.Caption = {"", "Key Setting", "键设定"};
    // Functions is indexed by stored key code, so code 15 (kKeyAlert) must stay "Alert Key". The
    // explicit TextTable on the first element keeps the nested braces from being read as the
    // array's inner aggregate.
    t.Functions = {TextTable{"", "None", "无"},
                   {"", "Squelch Off", "取消静噪"},
                   {"", "CTCSS/DCS OFF", "监听"},
                   {"", "Current Channel Power Inquiry", "当前信道功率查询"},
                   {"", "Scan", "扫描"},
                   {"", "Reverse", "倒频"},
                   {"", "Talk Around", "脱网"},
                   {"", "Check Power", "电池电量查询"},
                   {"", "Call", "呼叫"},
                   {"", "Interference Channel Momentarily Delete", "干扰信道暂时删除"},
                   {"", "Mic Noise Reduction", "麦克风降噪"},
                   {"", "Call 1", "呼叫1"},
                   {"", "Call 2", "呼叫2"},
                   {"", "Power Change", "功率切换"},
                   {"", "Light", "照明灯"},
                   {"", "Alert Key", "报警键"}};
}

} // namespace orvik
