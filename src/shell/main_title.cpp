#include "shell/main_title.h"

#include "app/app_context.h"
#include "app/texts.h"

namespace orvik {

std::string MainWindowTitle(const AppContext& ctx) {
    const auto& path = ctx.doc.DocumentPath;
    const auto slash = path.find_last_of("/\\");
    const auto name = slash == std::string::npos ? path : path.substr(slash + 1);
    return "Orvik[" + ctx.model.ModelNameText + ":" + ctx.model.BandText + "][" +
           ctx.tr(ctx.texts.main.FileNameLabel) + ":" + name + "]";
}

std::string ModelStatusText(const AppContext& ctx) {
    return ctx.model.ModelNameText + "[" + ctx.model.BandText + "]";
}

// Ports are named here, not numbered: "COM ttyUSB0" reads better than "COMttyUSB0".
std::string PortStatusText(const AppContext& ctx) {
    const auto& port = ctx.settings.CommPort;
    return ctx.tr(ctx.texts.main.PortLabel) + (port.empty() ? "" : " " + port);
}

} // namespace orvik
