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
#include "cli/print_handover.h"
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
#include "main/cli_session.h"
#include "platform/file_io.h"
#include "platform/local_time.h"
#include "platform/terminal.h"
#include "shell/startup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace {

// A usage error (2) ends at the arguments.
enum ExitStatus { kSuccess = 0, kFailed = 1 };

// The frequencies a radio could not be given are named, and nothing goes out.
bool Sendable(orvik::AppContext& ctx, const std::string& file, const char* step) {
    const auto faults = orvik::FrequencyFaults(ctx.doc.working);
    for (const auto& fault : faults)
        orvik::PrintLine(fault);
    if (!faults.empty())
        orvik::PrintLine(file + step);
    return faults.empty();
}

void PrintLines(const std::vector<std::string>& lines) {
    for (const auto& line : lines)
        orvik::PrintLine(line);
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
        orvik::PrintLine(report->text);
    if (result->testBlock == orvik::TestBlockResult::KeptByChoice)
        orvik::PrintLine("--test-data writes the file's factory test data in its place.");
    orvik::ShutDown(ctx);
    return result->succeeded() ? kSuccess : kFailed;
}

} // namespace

int main(int argc, char** argv) {
    orvik::KeepFileSizeLimitAnError();
    const auto parsed = orvik::ParseCliArguments({argv + 1, argv + argc});
    if (const auto ended = orvik::EndAtArguments(parsed))
        return *ended;
    const auto& opts = *parsed.options;
    // Nothing has started yet: the print program starts as if it were this one.
    if (opts.command == orvik::CliOptions::Command::Print)
        return orvik::HandOverToPrintProgram(argv);
    QCoreApplication app(argc, argv);
    const bool lookOnly = opts.command == orvik::CliOptions::Command::Show ||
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

    orvik::CliSession session(opts, !lookOnly);
    orvik::AppContext& ctx = session.ctx;
    orvik::CliPrompter& prompter = session.prompter;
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
    hooks.showRadioInfo = [&] { orvik::PrintLine(orvik::RadioInfoText(ctx.doc.radioInfo)); };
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
        orvik::PrintLine(orvik::StoppedBySignalText(ctx.lang, stop->received()));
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
             orvik::PrintLine,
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
    case orvik::CliOptions::Command::Print: // never here: handed over before the start
        return kFailed;
    case orvik::CliOptions::Command::Show:
        if (!orvik::OpenDocument(ctx, opts.file))
            return kFailed;
        orvik::PrintLine(orvik::DocumentSummary(ctx));
        return kSuccess;
    }
    if (!outcome)
        app.exec();

    bool ok = outcome.value_or(false);
    if (opts.command == orvik::CliOptions::Command::Verify) {
        if (!ok) {
            orvik::PrintLine("Verify failed: the radio could not be read back.");
        } else {
            const auto found = orvik::VerifyReport(ctx, sent, ctx.link.image);
            PrintLines(found.addresses);
            PrintLines(found.fields);
            ok = found.matches();
            orvik::PrintLine(ok ? "Verify: the radio holds " + opts.file + "."
                                : "Verify failed: the radio does not hold " + opts.file + ".");
        }
    } else if (ok && opts.command == orvik::CliOptions::Command::Read && !stop->received()) {
        const auto saved = orvik::SaveReadDocument(ctx, opts.file);
        ok = saved.saved;
        for (const auto& line : ok ? prompter.takeHeldBack() : saved.lines)
            orvik::PrintLine(line);
    }
    orvik::ShutDown(ctx);
    return stopped(ok ? kSuccess : kFailed);
}
