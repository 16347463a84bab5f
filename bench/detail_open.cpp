// Times opening the channel detail editor over a full document, as the grid's "Channel
// Edit" does: built, filled from the record, shown and laid out. Median and worst of 20,
// offscreen. Not a test: the machine's scheduler stalls now and then.
#include "app/app_context.h"
#include "bench_report.h"
#include "channels/channel_ops.h"
#include "channels/qt/frm_ch_info_edit.h"
#include "shell/main_texts.h"

#include <QApplication>

int main(int argc, char** argv) {
    using namespace orvik;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::SilentPrompter prompter;
    bench::NoLauncher launcher;
    AppContext ctx({}, {prompter, launcher});
    LoadMainTexts(ctx.texts);
    for (int n = 1; n <= kMaxChannels; ++n) {
        AppendChannel(ctx, n, std::to_string(400 + n) + ".12500");
        EditChannelCell(ctx, 1, n, kColRxTone, n % 2 ? "D023N" : "88.5", false);
    }
    ctx.chan.CurrentRow = kPositionsPerGroup;

    bench::Report("open the detail editor (16 channels)", [&] {
        FrmCHInfoEdit editor(ctx);
        editor.show();
        QApplication::processEvents();
    });
    FrmCHInfoEdit editor(ctx);
    editor.show();
    QApplication::processEvents();
    bench::Report("show another channel (SetGridEditData)", [&] {
        ctx.chan.CurrentRow = ctx.chan.CurrentRow % kPositionsPerGroup + 1;
        editor.SetGridEditData(true);
        QApplication::processEvents();
    });
    return prompter.shown.empty() ? 0 : 1;
}
