// How long the channel windows take to show the document again after a change: the grid's
// full redraw and the detail editor moving to another channel, over sixteen channels.
#include "channels/channel_columns.h"
#include "channels/qt/frm_ch_info_edit.h"
#include "channels/qt/frm_comm_ch_info.h"
#include "support/bench_app.h"

int main(int argc, char** argv) {
    using namespace orvik;
    bench::UseOffscreenUnlessTold();
    QApplication app(argc, argv);
    bench::BenchApp b;
    frmCommChInfo grid(b.ctx);
    grid.show();
    QApplication::processEvents();
    bench::Report("redraw the grid (SetGridData)", [&] {
        grid.SetGridData();
        QApplication::processEvents();
    });
    FrmCHInfoEdit editor(b.ctx);
    editor.show();
    QApplication::processEvents();
    bench::Report("show another channel (SetGridEditData)", [&] {
        b.ctx.chan.CurrentRow = b.ctx.chan.CurrentRow % kPositionsPerGroup + 1;
        editor.SetGridEditData(true);
        QApplication::processEvents();
    });
    return b.prompter.shown.empty() ? 0 : 1;
}
