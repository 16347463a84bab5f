#pragma once

#include "channels/channel_scope.h"
#include "codeplug/document.h"

namespace orvik {

struct DtmfTexts;
struct EmbMsgTexts;
struct KeyAssignmTexts;
struct OptFeaturesTexts;
struct PrintTexts;
struct ScanTexts;

// What the report reads: the document, and the captions of every window it follows.
struct PrintScope : ChannelWords {
    const Document& doc;
    const PrintTexts& print;
    const EmbMsgTexts& emb;
    const OptFeaturesTexts& opt;
    const KeyAssignmTexts& keys;
    const ScanTexts& scan;
    const DtmfTexts& dtmf;
};

} // namespace orvik
