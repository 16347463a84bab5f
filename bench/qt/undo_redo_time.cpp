// How long an undo and a redo take with every editor window open on a full document: the
// document put back and every window redrawn from it. One frame is 16 ms.
#include "channels/channel_columns.h"
#include "channels/channel_ops.h"
#include "codeplug/document_history.h"
#include "shell/qt/standard_editors.h"
#include "support/bench_app.h"

#include <QMdiArea>
#include <QMdiSubWindow>

int main(int argc, char** argv) {
    using namespace orvik;
    bench::UseOffscreenUnlessTold();
    QApplication app(argc, argv);
    bench::BenchApp b;
    QMdiArea area;
    area.resize(1600, 1000);
    area.show();
    for (const auto& [name, open] : StandardEditors()) {
        if (name == QLatin1String("FrmEMG")) // a modal dialog, not a child window
            continue;
        area.addSubWindow(open(b.ctx))->show();
    }
    QApplication::processEvents();

    b.ctx.history.reset(b.ctx.doc);
    EditChannelCell(b.ctx, 1, 3, kColRxFrequency, "433.12500");
    const auto name = [](const DocumentState&, const DocumentState&) {
        return TextTable{"", "Channel 3 RX", "Channel 3 RX"};
    };
    b.ctx.history.commit(b.ctx.doc, name);
    std::printf("With %lld editor windows open:\n",
                static_cast<long long>(area.subWindowList().size()));
    // Each run undoes or redoes the one step, in turn, and lets every window redraw.
    bench::Report("  an undo or a redo, in turn", [&] {
        if (!b.ctx.history.undo(b.ctx.doc))
            b.ctx.history.redo(b.ctx.doc);
        QApplication::processEvents();
    });
    return b.prompter.shown.empty() ? 0 : 1;
}
