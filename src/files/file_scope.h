#pragma once

#include "channels/channel_scope.h"
#include "codeplug/document.h"
#include "codeplug/model_state.h"
#include "editors/editor_captions.h"
#include "files/version_info.h"
#include "platform/program_folder.h"
#include "text/voice.h"

namespace orvik {

struct MessageTexts;

// What opening, saving and starting a document read and change.
struct FileScope : Voice {
    Document& doc;
    ModelState& model;
    ChannelState& chan;
    const ProgramFolder& folder;
    const VersionInfo& versions;
    const MessageTexts& msg;
};

// What a comparison of two documents names its fields with: every editor's captions.
struct DiffScope : ChannelWords, EditorCaptions {};

} // namespace orvik
