// Times opening the channel grid over a full document and redrawing it: median and worst of
// 20 runs each, offscreen. Not a test: the machine's scheduler stalls now and then.
#include "app/app_context.h"
#include "channels/channel_ops.h"
#include "channels/qt/frm_comm_ch_info.h"
#include "shell/main_texts.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using namespace orvik;

// Answers every question with Ok or with nothing, so no window opened here waits on a dialog; the
// texts it was asked to show are kept.
struct SilentPrompter : Prompter {
    // Non-empty after the runs means some window raised a message, and main then exits with 1.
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
    // Returns "no" for every path.
    std::string start(const std::filesystem::path&) override { return "no"; }
    void endProcess() override {}
};

// Runs `run` 20 times and prints the median and the worst wall time in milliseconds; the first
// run, which loads fonts and styles, is counted too.
template <class Fn> void report(const char* what, Fn&& run) {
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
    // With 20 sorted times, kRuns / 2 is index 10, the upper of the two middle values.
    std::printf("%-36s median %6.2f ms  worst %6.2f ms  (%d runs)\n", what, ms[kRuns / 2],
                ms.back(), kRuns);
}

} // namespace

int main(int argc, char** argv) {
    // Keeps a platform already set in the environment, otherwise runs offscreen; this must happen
    // before QApplication is built.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    SilentPrompter prompter;
    NoLauncher launcher;
    AppContext ctx({}, {prompter, launcher});
    LoadMainTexts(ctx.texts);
    // Frequencies run 401.12500, 402.12500 and so on; odd n gets "D023N" and even n "88.5" in
    // column 3.
    for (int n = 1; n <= kMaxChannels; ++n) {
        AppendChannel(ctx, n, std::to_string(400 + n) + ".12500");
        EditChannelCell(ctx, 1, n, 3, n % 2 ? "D023N" : "88.5", false);
    }

    report("open the grid (16 channels, shown)", [&] {
        frmCommChInfo grid(ctx);
        grid.show();
        QApplication::processEvents();
    });
    // One grid stays open, so the second report times only SetGridData and the events it posts.
    frmCommChInfo grid(ctx);
    grid.show();
    QApplication::processEvents();
    report("redraw the grid (SetGridData)", [&] {
        grid.SetGridData();
        QApplication::processEvents();
    });
    return prompter.shown.empty() ? 0 : 1;
}
