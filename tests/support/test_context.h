#pragma once

#include "app/app_context.h"
#include "support/fakes.h"
#include "support/temp_dir.h"

#include <memory>

namespace orvik::test {

// A fresh context over a private copy of the built program folder: <tmp>/bin is the
// program folder and <tmp>/Version.ini sits above it, as in an installation.
struct TestApp {
    TempDir root;
    ScriptedPrompter prompter;
    FakeLauncher launcher;
    AppContext ctx;

    explicit TestApp(bool withProgramFiles = true);
    std::filesystem::path bin() const { return root.path() / "bin"; }
    // Start-up as the program runs it, without windows.
    void start();
};

} // namespace orvik::test
