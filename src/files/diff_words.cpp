/*
 * Translates the diff's fixed English words by binary search in a table sorted by its English
 * text. Outside Chinese every word passes through unchanged, and a word missing from the table is
 * returned as given.
 */
#include "files/diff_words.h"

#include "files/file_scope.h"

#include <algorithm>
#include <array>
#include <utility>

namespace orvik {
namespace {

using Word = std::pair<std::string_view, std::string_view>;

// Sorted by the English word, for the lookup.
constexpr auto kWords = std::to_array<Word>({
    {"DTMF", "DTMF"},
    {"DTMF PTT ID", "DTMF PTT ID"},
    {"FleetSync PTT ID side tone", "FleetSync PTT ID 侧音"},
    {"FleetSync baud rate", "FleetSync 波特率"},
    {"FleetSync data TX modulation delay", "FleetSync 数据发射调制延迟"},
    {"FleetSync list differs", "FleetSync 列表不同"},
    {"FleetSync message mode timer", "FleetSync 信息模式定时器"},
    {"FleetSync own ID", "FleetSync 本机 ID"},
    {"FleetSync own fleet", "FleetSync 本机队号"},
    {"PTT ID", "PTT ID"},
    {"RX", "接收"},
    {"SP unmute", "SP不静音"},
    {"TX", "发射"},
    {"TX unset", "发射未设定"},
    {"added", "已添加"},
    {"alternative stun code", "备用遥晕码"},
    {"autodial memory", "自动拨号存储器"},
    {"band", "频段"},
    {"busy lock-out", "遇忙锁定"},
    {"call 1", "呼叫1"},
    {"call 2", "呼叫2"},
    {"call alert", "呼叫提示"},
    {"call relation", "信令关系"},
    {"channel", "信道"},
    {"clear to transpond", "清除后应答"},
    {"decode", "解码"},
    {"encode", "编码"},
    {"function setup", "功能设定"},
    {"in use", "使用中"},
    {"message line 1", "嵌入信息第一行"},
    {"message line 2", "嵌入信息第二行"},
    {"model", "机型"},
    {"none", "无"},
    {"off", "关"},
    {"on", "开"},
    {"option signalling", "可选信令"},
    {"other stored values differ", "其他存储值不同"},
    {"power", "发射功率"},
    {"removed", "已删除"},
    {"reserved 20", "保留 20"},
    {"reserved 44", "保留 44"},
    {"reserved 48", "保留 48"},
    {"reserved list differs", "保留列表不同"},
    {"reverse", "倒频"},
    {"row", "行"},
    {"scan add", "扫描添加"},
    {"spacing", "宽/窄带"},
    {"stun type", "遥晕类型"},
    {"talk around", "脱网"},
});

// Checked at compile time because the binary search depends on it. The order is byte order, so
// capitalised words such as "TX unset" sort before lowercase ones such as "added".
static_assert(std::is_sorted(kWords.begin(), kWords.end()));

} // namespace

std::string DiffWord(const LanguageState& lang, std::string_view english) {
    if (lang.LanguageIndex != kChinese)
        return std::string(english);
    // lower_bound finds the first entry whose English is not less than the word; it counts as a
    // match only if that English text is equal.
    const auto it = std::lower_bound(kWords.begin(), kWords.end(), english,
                                     [](const Word& w, std::string_view e) { return w.first < e; });
    // Example: "spacing" returns its Chinese entry, while "channel 3" has no entry and comes back
    // unchanged.
    return std::string(it != kWords.end() && it->first == english ? it->second : english);
}

} // namespace orvik
