// Time to open the channel detail editor over a document of 16 channels: the window is
// built, filled from the record and laid out, as when the user presses "Channel Edit".
#include "app/app_context.h"
#include "channels/channel_ops.h"
#include "channels/qt/frm_ch_info_edit.h"
#include "platform/qt/qt_prompter.h"
#include "platform/qt/qt_release_launcher.h"
#include "shell/main_texts.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void OpenDetailEditor(benchmark::State& state) {
    orvik::QtPrompter prompter;
    orvik::QtReleaseLauncher launcher;
    orvik::AppContext ctx({}, {prompter, launcher});
    orvik::LoadMainTexts(ctx.texts);
    const char* tones[] = {"88.5", "D023N", "None", "151.4"};
    for (int n = 1; n <= orvik::kPositionsPerGroup; ++n) {
        orvik::AppendChannel(ctx, n, std::to_string(400 + n) + ".12500");
        orvik::EditChannelCell(ctx, 1, n, orvik::kColRxTone, tones[n % 4], false);
    }
    ctx.chan.CurrentRow = 16;
    for (auto _ : state) {
        orvik::FrmCHInfoEdit editor(ctx);
        editor.show();
        QApplication::processEvents();
    }
}

double Worst(const std::vector<double>& v) {
    return *std::max_element(v.begin(), v.end());
}

// One opening per repetition, so that the worst of 20 is one real opening (the first
// pays for fonts and styles).
BENCHMARK(OpenDetailEditor)
    ->Iterations(1)
    ->Repetitions(20)
    ->ComputeStatistics("worst", Worst)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
