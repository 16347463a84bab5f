// How long the Function Setup and Key Setting windows take to open: construction, filling
// from the document and the first paint, 20 times each; prints the median and the worst,
// in wall-clock time and in the time the program itself ran.
#include "app/app_context.h"
#include "codeplug/defaults.h"
#include "editors/qt/frm_key_assignm.h"
#include "editors/qt/frm_opt_features.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace orvik;

// The windows ask nothing while they open; anything they did ask is answered as OK.
struct SilentPrompter : Prompter {
    Answer message(const std::string&, Icon, Buttons, const std::string&) override {
        return Answer::Ok;
    }
    std::optional<std::string> saveFileName(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> openFileName(const std::string&) override { return std::nullopt; }
    std::optional<std::string> askPassword(const std::string&) override { return std::nullopt; }
};

struct NoLauncher : ReleaseLauncher {
    std::string start(const std::filesystem::path&) override { return "not here"; }
    void endProcess() override {}
};

constexpr int kRuns = 20;

// The time this thread ran, which a stall of the machine's scheduler does not add to.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void measure(const char* name, const std::function<QWidget*()>& open) {
    // The first window of the process pays for the style and the fonts, once per run of the
    // program and not per window: open one before timing.
    std::unique_ptr<QWidget>(open())->show();
    QApplication::processEvents();
    std::vector<double> wall, cpu;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuMs();
        std::unique_ptr<QWidget> window(open());
        window->show();
        QApplication::processEvents();
        cpu.push_back(threadCpuMs() - cpuStart);
        wall.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("%-16s open  median %6.2f ms  worst %6.2f ms   CPU median %6.2f ms  worst %6.2f "
                "ms  (%d runs)\n",
                name, wall[wall.size() / 2], wall.back(), cpu[cpu.size() / 2], cpu.back(), kRuns);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SilentPrompter prompter;
    NoLauncher launcher;
    AppContext ctx({}, {prompter, launcher});
    LoadMainTexts(ctx.texts);
    ApplyCodedDefaults(ctx.doc.working);
    ctx.doc.workingCompanion.AlertAllowed = 1;
    for (const int language : {kEnglish, kChinese}) {
        ctx.lang.LanguageIndex = language;
        std::printf("%s\n", language == kEnglish ? "English" : "Chinese");
        measure("FrmOptFeatures", [&] { return new FrmOptFeatures(ctx); });
        measure("FrmKeyAssignm", [&] { return new FrmKeyAssignm(ctx); });
    }
    return 0;
}
