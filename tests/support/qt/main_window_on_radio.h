/*
 * Builds the program's main window on a virtual radio loaded with the demo memory, through the
 * same StartUp path the program takes, and gives tests helpers that drive it as a user would.
 * Members initialize in declaration order: the context comes first, then the radio and ports that
 * the router takes, and the window is created only inside StartUp's createMainWindow callback. The
 * helpers find menu items, MDI editors and the active channel grid, press keys and type into
 * whatever has focus, read channel numbers from the working document, and run a transfer until its
 * final prompt and an idle engine.
 */
#pragma once

#include "channels/qt/frm_comm_ch_info.h"
#include "link/port_router.h"
#include "link/qt/qt_serial_port.h"
#include "qt/qt_virtual_radio_port.h"
#include "radiosim/demo_memory.h"
#include "shell/qt/frm_main.h"
#include "shell/qt/standard_editors.h"
#include "shell/startup.h"
#include "support/qt/grid_cells.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <gtest/gtest.h>

namespace orvik::test {

// Applied inside createMainWindow, just before the window is built, so the window starts with this
// language and test mode.
struct MainWindowOptions {
    int language = kEnglish;
    bool testMode = false; // a service installation: the factory test mode is on
    EditorFactories editors = StandardEditors();
};

// The program's main window on the virtual radio, which holds the demo memory, started as
// the program starts it.
struct MainWindowOnRadio {
    // Declared first: ctx binds to app.ctx, and the constructor and every helper go through it.
    TestApp app;
    AppContext& ctx = app.ctx;
    radiosim::VirtualRadio radio;
    radiosim::QtVirtualRadioPort virtualPort{radio, std::nullopt, false};
    QtSerialPort serialPort;
    PortRouter port{serialPort, &virtualPort, radiosim::QtVirtualRadioPort::kPortName};
    // Stays empty until StartUp calls createMainWindow, so the helpers work only after the
    // constructor has returned.
    std::unique_ptr<frmMain> window;

    // The callbacks capture options by reference and move its editors into the window, so
    // createMainWindow can hand them over only once.
    explicit MainWindowOnRadio(MainWindowOptions options = {}) {
        // Filled before StartUp, so the radio already holds the demo memory when the window
        // starts.
        radio.memory() = radiosim::DemoMemory();
        // Only the virtual port's name is offered, and the window gets this same function.
        ctx.services.listPorts = [] {
            return std::vector<std::string>{radiosim::QtVirtualRadioPort::kPortName};
        };
        StartUp(ctx, {.createMainWindow =
                          [&] {
                              // Both the chosen and the applied language are set; any language
                              // other than kChinese loads english.ini.
                              ctx.lang.LanguageIndex = ctx.lang.AppliedLanguage = options.language;
                              ctx.lang.LanguageFile =
                                  options.language == kChinese ? "chinese.ini" : "english.ini";
                              ctx.doc.factory.TestModeEnabled = options.testMode;
                              window = std::make_unique<frmMain>(ctx, port, ctx.services.listPorts,
                                                                 std::move(options.editors));
                              window->UsePortAsGiven(); // as with --virtual-radio
                          },
                      .showMainWindow = [&] { ShowActive(*window); }});
    }
    QAction& item(const char* name) { return *window->menuItem(QString::fromLatin1(name)); }
    // The open editor window of that name, or nullptr.
    QWidget* editor(const char* name) {
        // Returns the first subwindow whose widget has the requested object name.
        for (QMdiSubWindow* sub : window->childArea()->subWindowList())
            if (sub->widget()->objectName() == QLatin1String(name))
                return sub->widget();
        return nullptr;
    }
    frmCommChInfo& grid() {
        QMdiSubWindow* sub = window->childArea()->activeSubWindow();
        // Throws instead of returning null, so a test that expects the grid fails when another
        // window is active.
        auto* g = sub ? dynamic_cast<frmCommChInfo*>(sub->widget()) : nullptr;
        if (!g)
            throw std::logic_error("the channel grid is not the active window");
        return *g;
    }
    QTableView& table() { return *grid().grid(); }
    void goTo(int row, int column) { GridGoTo(table(), row, column); }
    // Keys go to the focused widget, so goTo or a click must have put focus in the right place
    // first.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), mods);
    }
    void type(const char* text) {
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(box, nullptr);
        // The whole text is selected first, so the typed characters replace it. A failed ASSERT
        // here leaves only this helper, not the test.
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    std::vector<int> channels() {
        std::vector<int> out;
        // Only the first ChannelCount entries of Channels are in use.
        for (int i = 0; i < ctx.doc.working.ChannelCount; ++i)
            out.push_back(ctx.doc.working.Channels[static_cast<std::size_t>(i)].ChannelNumber);
        return out;
    }
    // Waits up to ten seconds for the newest prompt to equal `done`, then up to ten more for the
    // engine status kind to return to 0.
    void transfer(const char* item, const char* done) {
        window->menuItem(QString::fromLatin1(item))->trigger();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !app.prompter.shown.empty() && app.prompter.shown.back() == done; },
            10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->engine().status().kind == 0; }, 10000));
    }
};

} // namespace orvik::test
