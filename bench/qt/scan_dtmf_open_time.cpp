// How long the scan and DTMF windows take to open on a full document: built, filled, shown
// and laid out, as the main window opens them. Median and worst of 20 openings each.
#include "app/app_context.h"
#include "editors/qt/frm_dtmf.h"
#include "editors/qt/frm_scan_info.h"
#include "shell/main_texts.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

using namespace orvik;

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

// Sixteen channels and sixteen autodial memories: the most either window ever shows.
void FillDocument(CodePlug& plug) {
    plug.ChannelCount = kMaxChannels;
    for (int n = 1; n <= kMaxChannels; ++n) {
        ChannelRecord& ch = plug.Channels[static_cast<std::size_t>(n - 1)];
        ch.ChannelNumber = static_cast<int16_t>(n);
        ch.InUse = 1;
        ch.RxFrequency.set("43512500");
    }
    plug.Scan.Priority = 1;
    plug.Scan.PriorityChannels.fill(255);
    plug.Scan.PriorityChannels[0] = 7;
    plug.Dtmf.SelfId.set("1234567890");
    plug.Dtmf.BeginOfTxDtmf.set("0123456789ABCDEF");
    plug.DtmfMemoryCount = kMaxDtmfMemories;
    for (int m = 1; m <= kMaxDtmfMemories; ++m)
        plug.DtmfMemories[static_cast<std::size_t>(m - 1)] = {
            static_cast<int16_t>(m), FixedText<16>::of("0123456789ABCDEF")};
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void PrintSpread(const char* name, const char* kind, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-12s open, %-4s: median %6.2f ms, worst %6.2f ms (%zu runs)\n", name, kind,
                (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2, ms.back(), ms.size());
}

// Opened as the main window opens an editor: a child window of its document area, shown
// and painted. Wall time counts whatever else the machine runs meanwhile; the thread's CPU
// time is what the opening itself costs.
void Report(QMdiArea& area, const char* name, const std::function<QWidget*()>& open) {
    std::vector<double> wall, cpu;
    for (int run = 0; run < 20; ++run) {
        const double cpuStart = ThreadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        QMdiSubWindow* sub = area.addSubWindow(open());
        sub->show();
        area.setActiveSubWindow(sub);
        QApplication::processEvents();
        wall.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        cpu.push_back(ThreadCpuMs() - cpuStart);
        delete sub;
        QApplication::processEvents();
    }
    PrintSpread(name, "wall", wall);
    PrintSpread(name, "cpu", cpu);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    SilentPrompter prompter;
    NoLauncher launcher;
    AppContext ctx({}, {prompter, launcher});
    LoadMainTexts(ctx.texts);
    FillDocument(ctx.doc.working);
    QMdiArea area;
    area.resize(960, 640);
    area.show();
    Report(area, "FrmScanInfo", [&] { return new FrmScanInfo(ctx); });
    Report(area, "FrmDTMF", [&] { return new FrmDTMF(ctx); });
    return 0;
}
