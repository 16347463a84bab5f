// How long the channel windows take to show the document: opening the grid, its full
// redraw, both windows moving to another channel, and pasting all sixteen rows, over
// sixteen channels.
#include "channels/channel_clipboard.h"
#include "channels/channel_columns.h"
#include "channels/qt/frm_ch_info_edit.h"
#include "channels/qt/frm_comm_ch_info.h"
#include "support/bench_app.h"

#include <memory>
#include <numeric>

int main(int argc, char** argv) {
    using namespace orvik;
    bench::UseOffscreenUnlessTold();
    QApplication app(argc, argv);
    bench::BenchApp b;
    bench::Report("open the grid", [&] {
        auto grid = std::make_unique<frmCommChInfo>(b.ctx);
        grid->show();
        QApplication::processEvents();
    });
    frmCommChInfo grid(b.ctx);
    grid.show();
    QApplication::processEvents();
    bench::Report("redraw the grid", [&] {
        grid.ShowAllFredata();
        QApplication::processEvents();
    });
    FrmCHInfoEdit editor(b.ctx);
    editor.show();
    QApplication::processEvents();
    bench::Report("both windows show another channel", [&] {
        b.ctx.chan.CurrentRow = b.ctx.chan.CurrentRow % kPositionsPerGroup + 1;
        b.ctx.history.announce();
        QApplication::processEvents();
    });
    std::vector<int> all(kPositionsPerGroup);
    std::iota(all.begin(), all.end(), 1);
    CopyChannels(b.ctx, 1, all);
    bench::Report("paste 16 rows", [&] {
        PasteChannels(b.ctx, 1, 1);
        QApplication::processEvents();
    });
    return b.prompter.shown.empty() ? 0 : 1;
}
