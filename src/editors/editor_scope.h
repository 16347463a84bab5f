#pragma once

#include "channels/channel_scope.h"
#include "editors/emb_msg_texts.h"
#include "editors/fleetsync_texts.h"
#include "editors/key_assignm_texts.h"
#include "editors/opt_features_texts.h"
#include "editors/scan_dtmf_texts.h"

namespace orvik {

// What the function editor windows read and change: the document through the channel
// operations (a band change re-clamps every channel), and their own captions.
struct EditorScope : ChannelScope {
    const OptFeaturesTexts& opt;
    const KeyAssignmTexts& keys;
    const ScanTexts& scan;
    const DtmfTexts& dtmf;
    const FleetSyncTexts& fleetSync;
    const EmbMsgTexts& emb;
};

} // namespace orvik
