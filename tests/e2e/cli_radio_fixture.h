#pragma once

#include "link/radio_image.h"
#include "platform/file_io.h"
#include "radiosim/sim_process.h"
#include "support/plug_files.h"
#include "support/process_run.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace orvik::test {

// A private program folder, a radio on a pseudo-terminal and orvik-cli to talk to it.
class CliRadioFixture : public ::testing::Test {
  protected:
    TestApp app;
    std::filesystem::path memoryFile = app.root.path() / "radio.mem";
    std::unique_ptr<radiosim::test::SimProcess> sim;
    std::string device;

    void startRadio(std::vector<std::string> options, const RadioImage& memory) {
        WriteFileWhole(memoryFile, memory);
        options.insert(options.end(), {"--memory", memoryFile.string()});
        sim = std::make_unique<radiosim::test::SimProcess>(options);
        const auto line = sim->firstLine();
        ASSERT_TRUE(line) << "orvik-radiosim did not start";
        device = *line;
    }

    // orvik-cli's arguments with the private program folder in front.
    std::vector<std::string> withAppDir(std::vector<std::string> args) {
        args.insert(args.begin(), {"--app-dir", app.bin().string()});
        return args;
    }

    ProcessResult cli(std::vector<std::string> args) {
        return RunProgram(ORVIK_BIN_DIR "/orvik-cli", withAppDir(std::move(args)));
    }

    // What the radio holds once it has saved its memory and ended.
    RadioImage radioMemory() {
        sim->terminate();
        sim->exitStatus();
        const auto bytes = FileBytes(memoryFile);
        RadioImage m{};
        if (bytes && bytes->size() == m.size())
            std::copy(bytes->begin(), bytes->end(), m.begin());
        return m;
    }

    std::filesystem::path path(const std::string& name) { return app.root.path() / name; }
};

} // namespace orvik::test
