#pragma once

#include "channels/channel_scope.h"
#include "codeplug/document.h"
#include "editors/editor_captions.h"

namespace orvik {

struct PrintTexts;

// What the report reads: the document, and the captions of every window it follows.
struct PrintScope : ChannelWords, EditorCaptions {
    const Document& doc;
    const PrintTexts& print;
};

} // namespace orvik
