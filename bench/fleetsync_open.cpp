// How long the FleetSync editor takes to open, its 6001- and 4001-entry lists included:
// built, shown, laid out and painted once. Prints the median and the worst of 20 openings
// and fails when either passes 30 ms.
#include "app/app_context.h"
#include "editors/qt/frm_fleet_sync.h"
#include "shell/main_texts.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

struct SilentPrompter : orvik::Prompter {
    orvik::Answer message(const std::string&, orvik::Icon, orvik::Buttons,
                          const std::string&) override {
        return orvik::Answer::Ok;
    }
    std::optional<std::string> saveFileName(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> openFileName(const std::string&) override { return std::nullopt; }
    std::optional<std::string> askPassword(const std::string&) override { return std::nullopt; }
};

struct NoLauncher : orvik::ReleaseLauncher {
    std::string start(const std::filesystem::path&) override { return "no"; }
    void endProcess() override {}
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SilentPrompter prompter;
    NoLauncher launcher;
    orvik::AppContext ctx({}, {prompter, launcher});
    orvik::LoadMainTexts(ctx.texts);
    ctx.doc.working.FleetSync = {21, 4000, 1, 6000, 300, 1};

    constexpr int kRuns = 20;
    constexpr double kBudgetMs = 30;
    std::vector<double> times;
    for (int run = 0; run < kRuns + 1; ++run) { // the first run warms fonts and styles up
        const auto start = std::chrono::steady_clock::now();
        {
            orvik::FrmFleetSync window(ctx);
            window.show();
            QApplication::processEvents();
            window.grab();
        }
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        if (run > 0)
            times.push_back(took.count());
    }
    std::sort(times.begin(), times.end());
    const double median = (times[kRuns / 2 - 1] + times[kRuns / 2]) / 2;
    const double worst = times.back();
    std::printf("FleetSync editor opens: median %.1f ms, worst %.1f ms of %d (budget %.0f ms)\n",
                median, worst, kRuns, kBudgetMs);
    return median <= kBudgetMs && worst <= kBudgetMs ? 0 : 1;
}
