// The desktop program.
#include "app/app_context.h"
#include "link/port_router.h"
#include "link/qt/qt_port_list.h"
#include "link/qt/qt_serial_port.h"
#include "platform/file_io.h"
#include "platform/qt/deferred_icon_style.h"
#include "platform/qt/first_frame.h"
#include "platform/qt/qt_prompter.h"
#include "platform/qt/qt_release_launcher.h"
#include "platform/qt/system_date.h"
#include "qt/qt_virtual_radio_port.h"
#include "radiosim/demo_memory.h"
#include "shell/program_options.h"
#include "shell/qt/frm_main.h"
#include "shell/qt/frm_pass_word.h"
#include "shell/qt/qt_translations.h"
#include "shell/qt/standard_editors.h"
#include "shell/startup.h"
#include "shell/user_program_folder.h"
#include "text/text_table.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

namespace {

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
    orvik::KeepFileSizeLimitAnError();
    // Before Qt starts: --help and --version must work where there is no display.
    std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = orvik::ParseProgramArguments(args);
    switch (parsed.action) {
    case orvik::ParsedProgramOptions::Action::Help:
        std::fputs(orvik::ProgramUsage(), stdout);
        return 0;
    case orvik::ParsedProgramOptions::Action::Version:
        std::puts("orvik " ORVIK_VERSION);
        return 0;
    case orvik::ParsedProgramOptions::Action::Usage:
        std::fprintf(stderr, "orvik: %s\n%s", parsed.error.c_str(), orvik::ProgramUsage());
        return 2;
    case orvik::ParsedProgramOptions::Action::Run:
        break;
    }
    const orvik::ProgramOptions& options = parsed.options;

    QApplication app(argc, argv);
    // Reading the system's font configuration takes milliseconds that the window's first
    // text would wait for; it runs beside the building of the window instead.
    const std::jthread fontList([] { QFontDatabase::families(); });
    QApplication::setStyle(new orvik::DeferredIconStyle);
    QApplication::setApplicationName(QStringLiteral("Orvik"));
    QApplication::setOrganizationName(QStringLiteral("Orvik"));
    QApplication::setDesktopFileName(QStringLiteral("org.orvik.Orvik"));

    orvik::ProgramFolder folder{
        QApplication::applicationDirPath().toStdString(),
        QFileInfo(QApplication::applicationFilePath()).fileName().toStdString()};
    if (options.appDir)
        folder.dir = *options.appDir;
    else if (!orvik::ProgramFolderIsWritable(folder.dir))
        folder.dir = orvik::UserProgramFolder(
            folder.dir,
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).toStdString());

    // The virtual radio sits in the port list beside the real ports, chosen from the start.
    const auto memory = radioMemory(options.radioMemory);
    if (!memory) {
        std::fprintf(stderr,
                     "orvik: %s is not a virtual radio memory file (1024 bytes); "
                     "give another file name, or none to start from the demo radio\n",
                     options.radioMemory->c_str());
        return 1;
    }
    orvik::radiosim::VirtualRadio radio;
    radio.memory() = *memory;
    std::optional<std::filesystem::path> memoryFile;
    if (options.radioMemory)
        memoryFile = *options.radioMemory;
    orvik::radiosim::QtVirtualRadioPort virtualPort(radio, memoryFile);
    orvik::QtSerialPort serialPort;
    const std::string virtualName = orvik::radiosim::QtVirtualRadioPort::kPortName;
    orvik::PortRouter port(serialPort, options.virtualRadio ? &virtualPort : nullptr, virtualName);
    auto listPorts = [&] {
        auto ports = orvik::AvailablePortNames();
        if (options.virtualRadio)
            ports.insert(ports.begin(), virtualName);
        return ports;
    };

    orvik::QtPrompter prompter;
    orvik::QtReleaseLauncher launcher;
    orvik::AppContext ctx(folder, {prompter, launcher, listPorts});
    orvik::UseSystemDates(ctx.services);
    prompter.setTexts(ctx.lang, ctx.texts.msg);
    prompter.setFileTypeNames(ctx.texts.desktop);
    prompter.setPasswordWindow([&ctx](const std::string& current, QWidget* parent) {
        return orvik::FrmPassWord::Ask(ctx, current, true, parent);
    });

    std::unique_ptr<orvik::frmMain> window;
    orvik::StartUp(ctx,
                   {.createMainWindow =
                        [&] {
                            if (options.language) {
                                ctx.lang.StartLanguage = *options.language;
                                orvik::ChooseLanguage(ctx.lang, *options.language);
                                ctx.lang.AppliedLanguage = *options.language;
                            }
                            orvik::FollowLanguageInQtDialogs(ctx.lang.LanguageIndex);
                            if (options.virtualRadio)
                                ctx.settings.CommPort = virtualName;
                            if (options.port)
                                ctx.settings.CommPort = *options.port;
                            window = std::make_unique<orvik::frmMain>(ctx, port, listPorts,
                                                                      orvik::StandardEditors());
                            if (options.virtualRadio || options.port)
                                window->UsePortAsGiven();
                            if (options.allCommands)
                                window->ShowAllCommands();
                            prompter.setParentWidget(window.get());
                        },
                    .showMainWindow = [&] { window->show(); }},
                   orvik::SettingsWrites::Store, orvik::PortCheck::WhenUsed);
    // Made absolute, so a later Save lands where the file came from whatever the folder.
    if (options.file) {
        std::error_code ec;
        const auto path = std::filesystem::absolute(*options.file, ec);
        window->OpenFile(ec ? *options.file : path.string());
    }
    // For `make bench`: quit once the main window's first frame is on the screen, after
    // opening every editor with ORVIK_BENCH=editors.
    if (const QByteArray bench = qgetenv("ORVIK_BENCH"); !bench.isEmpty())
        orvik::AfterFirstFrame(window.get(), [&, bench] {
            // Leaves the loop without closing the windows: a close would ask about saving.
            if (bench != "editors")
                return QCoreApplication::exit(0);
            for (const auto& [name, factory] : orvik::StandardEditors())
                window->OpenEditorWindow(name);
            // Once the editors are painted too.
            QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
        });
    const int status = app.exec();
    orvik::ShutDown(ctx);
    return status;
}
