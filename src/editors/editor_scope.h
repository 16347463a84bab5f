#pragma once

#include "channels/channel_scope.h"

namespace orvik {

struct DtmfTexts;
struct EmbMsgTexts;
struct FleetSyncTexts;
struct KeyAssignmTexts;
struct OptFeaturesTexts;
struct ScanTexts;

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
