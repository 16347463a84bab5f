#pragma once

// What the window benchmarks share: a context whose messages go nowhere, and one report
// line of the median and the worst of 20 runs.
#include "platform/prompter.h"
#include "platform/release_launcher.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace orvik::bench {

struct SilentPrompter : Prompter {
    std::vector<std::string> shown;
    Answer message(const std::string& text, Icon, Buttons, const std::string&) override {
        shown.push_back(text);
        return Answer::Ok;
    }
    std::optional<std::string> saveFileName(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> openFileName(const std::string&) override { return std::nullopt; }
    std::optional<std::string> askPassword(const std::string&) override { return std::nullopt; }
};

struct NoLauncher : ReleaseLauncher {
    std::string start(const std::filesystem::path&) override { return "no"; }
    void endProcess() override {}
};

// Runs `run` 20 times; the first run pays for fonts and styles and so is usually the worst.
template <class Fn> void Report(const char* what, Fn&& run) {
    constexpr int kRuns = 20;
    std::vector<double> ms;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-36s median %6.2f ms  worst %6.2f ms  (%d runs)\n", what, ms[kRuns / 2],
                ms.back(), kRuns);
}

} // namespace orvik::bench
