// orvik-cli: reads, writes and queries a radio from the command line, on the same engine
// and data-file code as the desktop program.
#include "app/app_context.h"
#include "app/texts.h"
#include "cli/cli_options.h"
#include "cli/cli_prompter.h"
#include "cli/cli_text.h"
#include "cli/csv_commands.h"
#include "cli/document_summary.h"
#include "cli/escaped_text.h"
#include "cli/qt/cli_print.h"
#include "cli/qt/stop_signals.h"
#include "cli/read_save.h"
#include "cli/write_group_command.h"
#include "files/data_file.h"
#include "files/document_diff.h"
#include "link/image_transfer.h"
#include "link/image_verify.h"
#include "link/qt/qt_reply_timer.h"
#include "link/qt/qt_serial_port.h"
#include "link/transfer_engine.h"
#include "link/write_run.h"
#include "platform/file_io.h"
#include "platform/local_time.h"
#include "platform/qt/qt_release_launcher.h"
#include "platform/qt/system_date.h"
#include "platform/terminal.h"
#include "shell/startup.h"
#include "shell/user_program_folder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace {

enum ExitStatus { kSuccess = 0, kFailed = 1, kUsage = 2 };

// Every line goes out through here; what files and radios hold is shown, never obeyed.
void print(const std::string& text) {
    std::fputs(orvik::EscapeControls(text).c_str(), stdout);
    if (text.empty() || text.back() != '\n')
        std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The frequencies a radio could not be given are named, and nothing goes out.
bool Sendable(orvik::AppContext& ctx, const std::string& file, const char* step) {
    const auto faults = orvik::FrequencyFaults(ctx.doc.working);
    for (const auto& fault : faults)
        print(fault);
    if (!faults.empty())
        print(file + step);
    return faults.empty();
}

void PrintLines(const std::vector<std::string>& lines) {
    for (const auto& line : lines)
        print(line);
}

int Diff(orvik::AppContext& ctx, const orvik::CliOptions& opts) {
    if (!orvik::OpenDocument(ctx, opts.file))
        return kFailed;
    const orvik::CodePlug first = ctx.doc.working;
    const orvik::CompanionSettings firstCompanion = ctx.doc.workingCompanion;
    if (!orvik::OpenDocument(ctx, opts.otherFile))
        return kFailed;
    const auto lines = orvik::DocumentDiff(ctx, {first, firstCompanion},
                                           {ctx.doc.working, ctx.doc.workingCompanion});
    PrintLines(lines);
    return lines.empty() ? kSuccess : kFailed;
}

// The write with what goes around it; `wait` runs the event loop until the run is over.
int Write(orvik::AppContext& ctx, orvik::WriteRun& run, const orvik::CliOptions& opts,
          const std::function<void()>& wait) {
    const orvik::WritePlan plan{!opts.backup.empty(), opts.backup, opts.verify, false};
    std::optional<orvik::WriteOutcome> result;
    run.start(plan, [&](const orvik::WriteOutcome& o) { result = o; });
    wait();
    if (!result)
        return kFailed;
    // The addresses first; the report names every differing field, not only the first few,
    // since a script reads the whole list.
    PrintLines(result->findings.addresses);
    if (const auto report = orvik::WriteRunReport(ctx, plan, *result, SIZE_MAX))
        print(report->text);
    if (result->testBlock == orvik::TestBlockResult::KeptByChoice)
        print("--test-data writes the file's factory test data in its place.");
    orvik::ShutDown(ctx);
    return result->succeeded() ? kSuccess : kFailed;
}

// Printing lays out text in real fonts, so it needs a GUI application; no display is
// needed for that, and nothing else does.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv, bool gui) {
    if (!gui)
        return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    orvik::KeepFileSizeLimitAnError();
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    const auto parsed = orvik::ParseCliArguments(args);
    switch (parsed.action) {
    case orvik::ParsedCli::Action::Help:
        std::fputs(orvik::CliUsage(), stdout);
        return kSuccess;
    case orvik::ParsedCli::Action::Version:
        std::puts("orvik-cli " ORVIK_VERSION);
        return kSuccess;
    case orvik::ParsedCli::Action::Usage:
        std::fprintf(stderr, "orvik-cli: %s\n%s", parsed.error.c_str(), orvik::CliUsage());
        return kUsage;
    case orvik::ParsedCli::Action::Run:
        break;
    }
    const auto& opts = *parsed.options;
    const auto application =
        makeApplication(argc, argv, opts.command == orvik::CliOptions::Command::Print);
    QCoreApplication& app = *application;
    const bool lookOnly = opts.command == orvik::CliOptions::Command::Show ||
                          opts.command == orvik::CliOptions::Command::Print ||
                          opts.command == orvik::CliOptions::Command::Diff ||
                          opts.command == orvik::CliOptions::Command::ExportCsv ||
                          opts.command == orvik::CliOptions::Command::ImportCsv ||
                          opts.command == orvik::CliOptions::Command::Stock;
    // A signal stops a transfer as the desktop's Cancel does, once the event loop runs; the
    // handlers come first, so that no signal finds a transfer command without them. Commands
    // without a transfer keep the default handlers.
    std::function<void()> cancelTransfer;
    std::optional<orvik::StopSignals> stop;
    if (!lookOnly)
        stop.emplace([&](int) {
            if (cancelTransfer)
                cancelTransfer();
        });

    QCoreApplication::setApplicationName(QStringLiteral("Orvik"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvik"));
    orvik::ProgramFolder folder{QCoreApplication::applicationDirPath().toStdString(), "orvik"};
    if (!opts.appDir.empty())
        folder.dir = opts.appDir;
    else if (!orvik::ProgramFolderIsWritable(folder.dir))
        folder.dir = orvik::UserProgramFolder(
            folder.dir,
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).toStdString());

    orvik::CliPrompter prompter(opts.yes, opts.retries,
                                {orvik::StdinIsTerminal(), orvik::AskOnTerminal, print});
    orvik::QtReleaseLauncher launcher;
    orvik::AppContext ctx(folder, {prompter, launcher});
    orvik::UseSystemDates(ctx.services);
    orvik::StartUp(ctx, {}, lookOnly ? orvik::SettingsWrites::None : orvik::SettingsWrites::Store,
                   orvik::PortCheck::Never);
    // A read is complete once its file is saved.
    prompter.holdBack(ctx.tr(ctx.texts.msg.ReadCompleted));
    ctx.settings.CommPort = opts.port; // used as given: a pseudo-terminal works too
    if (opts.password)
        ctx.link.EnteredPassword = *opts.password;

    QElapsedTimer clock;
    clock.start();
    const bool showProgress = orvik::StderrIsTerminal();
    std::optional<bool> outcome;
    orvik::TransferHooks hooks;
    hooks.setProgress = [&](int percent) {
        if (showProgress)
            std::fputs(orvik::ProgressBar(percent).c_str(), stderr);
    };
    hooks.closeProgress = [&] {
        if (showProgress)
            std::fprintf(stderr, "\r%*s\r", static_cast<int>(orvik::ProgressBar(0).size()), "");
    };
    hooks.showRadioInfo = [&] { print(orvik::RadioInfoText(ctx.doc.radioInfo)); };
    // A write may go on with a verify or follow a backup: the run decides when it is over.
    orvik::WriteRun* run = nullptr;
    orvik::FleetSession* fleet = nullptr; // while write-group runs, it takes every end
    hooks.finished = [&](bool ok) {
        if (fleet)
            return fleet->transferFinished(ok);
        if (run)
            run->transferFinished(ok);
        if (run && run->running())
            return;
        outcome = ok;
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    };
    if (opts.trace)
        hooks.trace = [&](bool outgoing, std::span<const uint8_t> bytes) {
            std::fputs(orvik::TraceLine(clock.elapsed(), outgoing, bytes).c_str(), stderr);
        };
    if (opts.trace)
        hooks.note = [&](const std::string& text) {
            std::fputs(orvik::TraceNote(clock.elapsed(), text).c_str(), stderr);
        };

    orvik::QtSerialPort port;
    orvik::QtReplyTimer replyTimer;
    orvik::QtReplyTimer writeStartTimer;
    orvik::TransferEngine engine(ctx, port, replyTimer, writeStartTimer, hooks);

    orvik::WriteRun writeRun(
        ctx, engine, [&](std::function<void()> step) { QTimer::singleShot(0, &app, step); },
        orvik::LocalTimeNow);
    run = &writeRun;

    // A group write stops after the radio in hand instead: it asks at its own pace.
    if (opts.command != orvik::CliOptions::Command::WriteGroup)
        cancelTransfer = [&] { writeRun.running() ? writeRun.cancel() : engine.cancel(); };
    const auto stopped = [&](int status) {
        if (!stop || !stop->received())
            return status;
        print(orvik::StoppedBySignalText(ctx.lang, stop->received()));
        return stop->exitStatus(status);
    };

    // What writing the file would send, for the radio's channel area to be compared with.
    orvik::RadioImage sent{};
    switch (opts.command) {
    case orvik::CliOptions::Command::Read:
        engine.startRead();
        break;
    case orvik::CliOptions::Command::Write:
        if (!orvik::OpenDocument(ctx, opts.file))
            return kFailed;
        if (!Sendable(ctx, opts.file, " is not written to the radio."))
            return kFailed;
        engine.setTestBlockPolicy(opts.testData ? orvik::TestBlockPolicy::Replace
                                                : orvik::TestBlockPolicy::Keep);
        return stopped(Write(ctx, writeRun, opts, [&] {
            if (!outcome)
                app.exec();
        }));
    case orvik::CliOptions::Command::WriteGroup: {
        if (!orvik::OpenDocument(ctx, opts.file))
            return kFailed;
        if (!Sendable(ctx, opts.file, " is not written to the radios."))
            return kFailed;
        orvik::QtReplyTimer pauseTimer;
        orvik::QtReplyTimer tickTimer;
        const int status = orvik::WriteGroupCommand(
            ctx, opts,
            {engine, writeRun, pauseTimer, tickTimer, [&] { return stop && stop->received() != 0; },
             [&](std::function<void()> step) { QTimer::singleShot(0, &app, step); },
             [&] { app.exec(); }, [&] { QTimer::singleShot(0, &app, &QCoreApplication::quit); },
             print,
             showProgress ? std::function<void(const std::string&)>([](const std::string& line) {
                 std::fprintf(stderr, "%s\n", line.c_str());
             })
                          : nullptr,
             hooks.note, fleet});
        orvik::ShutDown(ctx);
        return status;
    }
    case orvik::CliOptions::Command::Verify:
        if (!orvik::OpenDocument(ctx, opts.file))
            return kFailed;
        if (!Sendable(ctx, opts.file, " cannot be compared with the radio."))
            return kFailed;
        orvik::ResetTransferArea(ctx.link.image);
        orvik::EncodeWorkingIntoImage(ctx);
        sent = ctx.link.image;
        engine.startImageRead();
        break;
    case orvik::CliOptions::Command::Diff:
        return Diff(ctx, opts);
    case orvik::CliOptions::Command::ExportCsv:
        return orvik::ExportCsvCommand(ctx, opts);
    case orvik::CliOptions::Command::ImportCsv:
        return orvik::ImportCsvCommand(ctx, opts);
    case orvik::CliOptions::Command::Stock:
        return orvik::StockCommand(ctx);
    case orvik::CliOptions::Command::Info:
        engine.startRadioInfo(true);
        break;
    case orvik::CliOptions::Command::Print:
        return orvik::RunPrintCommand(ctx, opts);
    case orvik::CliOptions::Command::Show:
        if (!orvik::OpenDocument(ctx, opts.file))
            return kFailed;
        print(orvik::DocumentSummary(ctx));
        return kSuccess;
    }
    if (!outcome)
        app.exec();

    bool ok = outcome.value_or(false);
    if (opts.command == orvik::CliOptions::Command::Verify) {
        if (!ok) {
            print("Verify failed: the radio could not be read back.");
        } else {
            const auto found = orvik::VerifyReport(ctx, sent, ctx.link.image);
            PrintLines(found.addresses);
            PrintLines(found.fields);
            ok = found.matches();
            print(ok ? "Verify: the radio holds " + opts.file + "."
                     : "Verify failed: the radio does not hold " + opts.file + ".");
        }
    } else if (ok && opts.command == orvik::CliOptions::Command::Read && !stop->received()) {
        const auto saved = orvik::SaveReadDocument(ctx, opts.file);
        ok = saved.saved;
        for (const auto& line : ok ? prompter.takeHeldBack() : saved.lines)
            print(line);
    }
    orvik::ShutDown(ctx);
    return stopped(ok ? kSuccess : kFailed);
}
