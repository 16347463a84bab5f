#pragma once

#include "codeplug/radio_info.h"
#include "editors/emb_msg_texts.h"

#include <array>
#include <string>

namespace orvik {

// The rows of the radio information window, in their order: caption, what shows the value,
// the value as the window shows it (a record text), and whether the window shows the row.
struct RadioInfoRow {
    enum class Control { Text, ModelList, BandList };
    TextTable EmbMsgTexts::*caption;
    Control control;
    std::string (*text)(const RadioInfo&);
    bool shown;
};

inline constexpr std::size_t kRadioInfoRowCount = 14;
extern const std::array<RadioInfoRow, kRadioInfoRowCount> kRadioInfoRows;

// The entry the band list shows: an unknown band shows the first entry.
int RadioInfoBandIndex(const RadioInfo& info);

} // namespace orvik
