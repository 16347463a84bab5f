#pragma once

#include "app/window_hooks.h"
#include "channels/channel_state.h"
#include "codeplug/dec_table.h"
#include "codeplug/document.h"
#include "codeplug/model_state.h"
#include "files/version_info.h"
#include "link/link_state.h"
#include "platform/program_folder.h"
#include "platform/prompter.h"
#include "platform/release_launcher.h"
#include "shell/settings.h"
#include "shell/texts.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace orvik {

// The services of the host the core reaches through; tests pass fakes.
struct Services {
    Prompter& prompter;
    ReleaseLauncher& launcher;
    std::function<std::vector<std::string>()> listPorts = [] { return std::vector<std::string>{}; };
    std::function<std::chrono::year_month_day()> today = [] {
        return std::chrono::year_month_day{
            std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    };
};

// All shared state of one run. main() owns it; every test builds its own.
struct AppContext {
    AppContext(ProgramFolder f, Services s) : folder(std::move(f)), services(std::move(s)) {}

    ProgramFolder folder;
    Services services;
    ModelState model;
    Document doc;
    LinkState link;
    Settings settings;
    LanguageState lang;
    Texts texts;
    VersionInfo versions;
    DecTable dec;
    WindowHooks windows;
    ChannelState chan;

    const std::string& tr(const TextTable& t) const { return Tr(lang, t); }
    Answer say(const TextTable& t, Icon icon = Icon::None, Buttons buttons = Buttons::Ok) {
        return services.prompter.message(tr(t), icon, buttons);
    }
};

} // namespace orvik
