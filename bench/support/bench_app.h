#pragma once

// What the window benchmarks share: a context whose messages go nowhere, a document as full
// as any window ever shows, and one report line of the median and the worst of 20 runs.
#include "app/app_context.h"
#include "app/texts.h"
#include "codeplug/defaults.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace orvik::bench {

struct SilentPrompter : Prompter {
    std::vector<std::string> shown;
    Answer message(const std::string& text, Icon, Buttons, const std::string&) override {
        shown.push_back(text);
        return Answer::Ok;
    }
    std::optional<std::string> saveFileName(const std::string&, const std::string&, bool) override {
        return std::nullopt;
    }
    std::optional<std::string> openFileName(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> askPassword(const std::string&) override { return std::nullopt; }
};

struct NoLauncher : ReleaseLauncher {
    std::string start(const std::filesystem::path&) override { return "no"; }
    void endProcess() override {}
};

// A context over sixteen channels and sixteen autodial memories, offscreen unless told.
struct BenchApp {
    SilentPrompter prompter;
    NoLauncher launcher;
    AppContext ctx{{}, {prompter, launcher}};

    BenchApp() {
        LoadMainTexts(ctx.texts);
        CodePlug& plug = ctx.doc.working;
        ApplyCodedDefaults(plug);
        plug.ChannelCount = kMaxChannels;
        for (int n = 1; n <= kMaxChannels; ++n) {
            ChannelRecord& ch = plug.Channels[static_cast<std::size_t>(n - 1)];
            ch.ChannelNumber = static_cast<int16_t>(n);
            ch.InUse = 1;
            ch.RxFrequency.set(std::to_string(40000000 + n * 100000));
            ch.TxFrequency = ch.RxFrequency;
            ch.RxTone.set(n % 2 ? "0209" : "0108");
            ch.TxTone = ch.RxTone;
            ch.TxPower = 1;
            ch.ChannelSpacing = 1;
            ch.ScanAdd = 1;
        }
        plug.Scan.Priority = 1;
        plug.Scan.PriorityChannels.fill(255);
        plug.Scan.PriorityChannels[0] = 7;
        plug.DtmfMemoryCount = kMaxDtmfMemories;
        for (int m = 1; m <= kMaxDtmfMemories; ++m)
            plug.DtmfMemories[static_cast<std::size_t>(m - 1)] = {
                static_cast<int16_t>(m), FixedText<16>::of("0123456789ABCDEF")};
    }
};

inline void UseOffscreenUnlessTold() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The time this thread ran, which a stall of the machine's scheduler does not add to.
inline double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Runs `run` 20 times and prints the median and worst wall time, and the same of the
// thread's own CPU time, which shows what a slow run cost the program itself.
template <class Fn> void Report(const char* what, Fn&& run) {
    constexpr int kRuns = 20;
    std::vector<double> wall, cpu;
    for (int i = 0; i < kRuns; ++i) {
        const double cpuStart = ThreadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        run();
        wall.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        cpu.push_back(ThreadCpuMs() - cpuStart);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("%-40s median %6.2f ms  worst %6.2f ms   CPU median %6.2f ms  worst %6.2f ms\n",
                what, wall[kRuns / 2], wall.back(), cpu[kRuns / 2], cpu.back());
}

} // namespace orvik::bench
