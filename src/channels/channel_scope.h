#pragma once

#include "channels/channel_state.h"
#include "codeplug/document.h"
#include "codeplug/document_history.h"
#include "codeplug/model_state.h"
#include "platform/program_folder.h"
#include "platform/settings.h"
#include "text/voice.h"

namespace orvik {

struct ChannelTexts;
struct MessageTexts;

// What a channel's shown texts depend on: the band, the language and the channel captions.
struct ChannelWords : Voice {
    const ModelState& model;
    const ChannelTexts& chanTexts;
    const MessageTexts& msg;
};

// What the channel operations read and change besides: the document, the channel windows'
// shared place in it, and the history whose announcements the windows follow.
struct ChannelScope : ChannelWords {
    Document& doc;
    ChannelState& chan;
    DocumentHistory& history;
};

// The batch editor also keeps which settings take part, in the program folder.
struct BatchScope : ChannelScope {
    Settings& settings;
    const ProgramFolder& folder;
};

} // namespace orvik
