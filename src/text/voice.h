#pragma once

#include "platform/services.h"
#include "text/text_table.h"

namespace orvik {

// How the core speaks to the user: in the current language, through the host's dialogs.
// Every slice of state that shows a message carries one.
struct Voice {
    const LanguageState& lang;
    Services& services;

    const std::string& tr(const TextTable& t) const { return Tr(lang, t); }
    Answer say(const TextTable& t, Icon icon = Icon::None, Buttons buttons = Buttons::Ok) const {
        return services.prompter.message(tr(t), icon, buttons);
    }
};

} // namespace orvik
