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

// When the stored port is held against the ports the computer has. Listing them walks every
// serial device, which the desktop program leaves until a port is used and the command
// line, which is given its port, never needs.
enum class PortCheck { AtStartUp, WhenUsed, Never };

// Runs every start-up step once, in the order the rest of the program relies on.
void StartUp(AppContext& ctx, const StartUpWindowSteps& window = {},
             SettingsWrites writes = SettingsWrites::Store,
             PortCheck portCheck = PortCheck::AtStartUp);

// A stored port that is no longer plugged in gives way to the first port there is, and the
// setup file follows.
void CheckStoredPort(AppContext& ctx);

// The exit steps: the radio flags go back to Setting.ini, the locale is restored.
void ShutDown(AppContext& ctx);

} // namespace orvik
