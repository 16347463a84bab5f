// The desktop program.
#include "app/app_context.h"
#include "link/port_router.h"
#include "link/qt/qt_port_list.h"
#include "link/qt/qt_serial_port.h"
#include "platform/file_io.h"
#include "platform/qt/qt_prompter.h"
#include "platform/qt/qt_release_launcher.h"
#include "qt/qt_virtual_radio_port.h"
#include "radiosim/demo_memory.h"
#include "shell/qt/frm_main.h"
#include "shell/qt/standard_editors.h"
#include "shell/startup.h"
#include "shell/text_table.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

struct Options {
    std::optional<std::string> appDir;
    std::optional<std::string> port;
    bool virtualRadio = false;
    std::optional<std::string> radioMemory;
    int language = orvik::kEnglish;
};

std::optional<Options> parse(const QStringList& args) {
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--app-dir" && hasValue) {
            o.appDir = args[++i].toStdString();
        } else if (a == "--port" && hasValue) {
            o.port = args[++i].toStdString();
        } else if (a == "--virtual-radio") {
            o.virtualRadio = true;
            if (hasValue && !args[i + 1].startsWith("-"))
                o.radioMemory = args[++i].toStdString();
        } else if (a == "--language" && hasValue && (args[i + 1] == "en" || args[i + 1] == "zh")) {
            o.language = args[++i] == "zh" ? orvik::kChinese : orvik::kEnglish;
        } else {
            return std::nullopt;
        }
    }
    return o;
}

// The virtual radio's memory: the file's when it holds one, the demo's when there is no file
// yet. Anything else is refused rather than overwritten at the first write.
std::optional<orvik::radiosim::Memory> radioMemory(const std::optional<std::string>& file) {
    std::error_code ec;
    if (!file || !std::filesystem::exists(*file, ec))
        return orvik::radiosim::DemoMemory();
    const auto bytes = orvik::ReadFileBytes(*file, orvik::radiosim::kMemorySize);
    if (!bytes || bytes->size() != orvik::radiosim::kMemorySize)
        return std::nullopt;
    orvik::radiosim::Memory m;
    std::copy(bytes->begin(), bytes->end(), m.begin());
    return m;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvik"));
    QApplication::setOrganizationName(QStringLiteral("Orvik"));
    const auto options = parse(QApplication::arguments());
    if (!options) {
        std::fprintf(stderr, "usage: orvik [--app-dir DIR] [--port NAME] "
                             "[--virtual-radio [MEMFILE]] [--language en|zh]\n");
        return 2;
    }

    orvik::ProgramFolder folder{
        QApplication::applicationDirPath().toStdString(),
        QFileInfo(QApplication::applicationFilePath()).fileName().toStdString()};
    if (options->appDir)
        folder.dir = *options->appDir;

    // The virtual radio sits in the port list beside the real ports, chosen from the start.
    const auto memory = radioMemory(options->radioMemory);
    if (!memory) {
        std::fprintf(stderr,
                     "orvik: %s is not a virtual radio memory file (1024 bytes); "
                     "give another file name, or none to start from the demo radio\n",
                     options->radioMemory->c_str());
        return 1;
    }
    orvik::radiosim::VirtualRadio radio;
    radio.memory() = *memory;
    std::optional<std::filesystem::path> memoryFile;
    if (options->radioMemory)
        memoryFile = *options->radioMemory;
    orvik::radiosim::QtVirtualRadioPort virtualPort(radio, memoryFile);
    orvik::QtSerialPort serialPort;
    const std::string virtualName = orvik::radiosim::QtVirtualRadioPort::kPortName;
    orvik::PortRouter port(serialPort, options->virtualRadio ? &virtualPort : nullptr, virtualName);
    auto listPorts = [&] {
        auto ports = orvik::AvailablePortNames();
        if (options->virtualRadio)
            ports.insert(ports.begin(), virtualName);
        return ports;
    };

    orvik::QtPrompter prompter;
    orvik::QtReleaseLauncher launcher;
    orvik::AppContext ctx(folder, {prompter, launcher, listPorts});
    prompter.setContext(ctx);

    std::unique_ptr<orvik::frmMain> window;
    orvik::StartUp(ctx, {.createMainWindow =
                             [&] {
                                 if (options->language == orvik::kChinese) {
                                     ctx.lang.LanguageIndex = ctx.lang.StartLanguage =
                                         ctx.lang.AppliedLanguage = orvik::kChinese;
                                     ctx.lang.LanguageFile = "chinese.ini";
                                 }
                                 if (options->virtualRadio)
                                     ctx.settings.CommPort = virtualName;
                                 if (options->port)
                                     ctx.settings.CommPort = *options->port;
                                 window = std::make_unique<orvik::frmMain>(
                                     ctx, port, listPorts, orvik::StandardEditors());
                                 prompter.setParentWidget(window.get());
                             },
                         .showMainWindow = [&] { window->show(); }});
    // For `make bench`: quit as soon as the main window stands idle, after opening every
    // editor with ORVIK_BENCH=editors.
    if (const QByteArray bench = qgetenv("ORVIK_BENCH"); !bench.isEmpty())
        QTimer::singleShot(0, &app, [&, bench] {
            if (bench == "editors")
                for (const auto& [name, factory] : orvik::StandardEditors())
                    window->OpenEditorWindow(name);
            QTimer::singleShot(0, &app, &QApplication::quit);
        });
    const int status = app.exec();
    orvik::ShutDown(ctx);
    return status;
}
