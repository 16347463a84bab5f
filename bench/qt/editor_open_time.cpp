// How long each editor window takes to open on a full document, as the main window opens it:
// built, filled, shown as a child window and painted. English and Chinese.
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
    area.resize(1200, 800);
    area.show();
    const EditorFactories editors = StandardEditors();
    // The first window of the process pays for the style and the fonts once: not timed.
    delete area.addSubWindow(editors.begin()->second(b.ctx));
    for (const int language : {kEnglish, kChinese}) {
        b.ctx.lang.LanguageIndex = language;
        std::printf("Opening each editor window (%s):\n",
                    language == kEnglish ? "English" : "Chinese");
        for (const auto& [name, open] : editors) {
            if (name == QLatin1String("FrmEMG")) // a modal dialog, not a child window
                continue;
            bench::Report(qPrintable("  " + name), [&] {
                QMdiSubWindow* sub = area.addSubWindow(open(b.ctx));
                sub->show();
                area.setActiveSubWindow(sub);
                QApplication::processEvents();
                delete sub;
            });
            QApplication::processEvents();
        }
    }
    return 0;
}
