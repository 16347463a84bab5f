/*
 * Composes the main window's title and status-bar texts from the model's name and band, the
 * document's file name and the port setting.
 */
#include "shell/main_title.h"

#include "app/app_context.h"
#include "app/texts.h"
#include "files/data_file.h"
#include "link/ports.h"
#include "text/fill_in.h"

namespace orvik {
namespace {

// Cuts after the last slash or backslash, so both separator styles work: "C:\radio\a.dat" gives
// "a.dat"; a path with neither comes back whole.
std::string fileName(const AppContext& ctx) {
    const auto& path = ctx.doc.DocumentPath;
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string MainWindowTitle(const AppContext& ctx) {
    return "Orvik[" + ctx.model.ModelNameText + ":" + ctx.model.BandText + "][" +
           ctx.tr(ctx.texts.main.FileNameLabel) + ":" + fileName(ctx) + "]";
}

std::string DocumentStatusText(const AppContext& ctx) {
    // An unchanged document shows the bare name; otherwise UnsavedChanges is filled in with it.
    return IsUnchanged(ctx.doc) ? fileName(ctx)
                                : FillIn(ctx.tr(ctx.texts.main.UnsavedChanges), {fileName(ctx)});
}

std::string ModelStatusText(const AppContext& ctx) {
    return ctx.model.ModelNameText + "[" + ctx.model.BandText + "]";
}

// Ports are named here, not numbered: "COM ttyUSB0" reads better than "COMttyUSB0". The
// virtual radio is named in the user's language.
std::string PortStatusText(const AppContext& ctx) {
    const auto& port = ctx.settings.CommPort;
    const std::string shown =
        port == kVirtualRadioPortName ? ctx.tr(ctx.texts.desktop.VirtualRadio) : port;
    // An empty port leaves the label alone, with no trailing space.
    return ctx.tr(ctx.texts.main.PortLabel) + (shown.empty() ? "" : " " + shown);
}

} // namespace orvik
