#pragma once

#include "channels/channel_texts.h"
#include "print/print_texts.h"
#include "shell/main_texts.h"
#include "shell/message_texts.h"
#include "shell/text_table.h"

namespace orvik {

// Every built-in two-language table, filled once at start-up before any window exists.
struct Texts {
    MessageTexts msg;
    MainTexts main;
    EmbMsgTexts emb;
    ChannelTexts chan;
    PrintTexts print;
};

} // namespace orvik
