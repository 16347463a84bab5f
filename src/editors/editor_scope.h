#pragma once

#include "channels/channel_scope.h"
#include "editors/editor_captions.h"

namespace orvik {

// What the function editor windows read and change: the document through the channel
// operations (a band change re-clamps every channel), and their own captions.
struct EditorScope : ChannelScope, EditorCaptions {};

} // namespace orvik
