#pragma once

#include "channels/channel_scope.h"
#include "codeplug/document.h"
#include "editors/emb_msg_texts.h"
#include "editors/key_assignm_texts.h"
#include "editors/opt_features_texts.h"
#include "editors/scan_dtmf_texts.h"
#include "print/print_texts.h"

namespace orvik {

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
