/*
 * Builds DCS display names and the full tone choice list. Its positions are the ones the header's
 * choice base constants give.
 */
#include "codeplug/tone_lists.h"

namespace orvik {

std::string DcsName(std::size_t index, char polarity) {
    std::string name = "D";
    name += kDcsCodes[index];
    name += polarity;
    return name;
}

std::vector<std::string> ToneChoiceList(std::string_view noneText) {
    std::vector<std::string> list;
    // Positions run 0 none, 1..50 CTCSS, 51..166 DCS normal, 167..282 DCS inverted, so 283 entries
    // in all.
    list.reserve(kToneChoiceCount);
    list.emplace_back(noneText);
    for (const auto tone : kCtcssTones)
        list.emplace_back(tone);
    for (const char polarity : {kDcsNormal, kDcsInverted})
        for (std::size_t i = 0; i < kDcsCodes.size(); ++i)
            list.push_back(DcsName(i, polarity));
    return list;
}

} // namespace orvik
