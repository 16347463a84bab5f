#pragma once

#include <functional>

namespace orvik {

struct AppContext;

// The window steps of start-up; the console front ends leave them empty.
struct StartUpWindowSteps {
    std::function<void()> createMainWindow;
    std::function<void()> showMainWindow;
};

// Commands that only look at a file leave the settings files as they found them.
enum class SettingsWrites { Store, None };

// Runs every start-up step once, in the order the rest of the program relies on.
void StartUp(AppContext& ctx, const StartUpWindowSteps& window = {},
             SettingsWrites writes = SettingsWrites::Store);

// The exit steps: the radio flags go back to Setting.ini, the locale is restored.
void ShutDown(AppContext& ctx);

} // namespace orvik
