#pragma once

namespace orvik {

struct DtmfTexts;
struct EmbMsgTexts;
struct FleetSyncTexts;
struct KeyAssignmTexts;
struct OptFeaturesTexts;
struct ScanTexts;

// The function editor windows' captions, which the report and the document diff name the
// same fields with.
struct EditorCaptions {
    const OptFeaturesTexts& opt;
    const KeyAssignmTexts& keys;
    const ScanTexts& scan;
    const DtmfTexts& dtmf;
    const FleetSyncTexts& fleetSync;
    const EmbMsgTexts& emb;
};

} // namespace orvik
