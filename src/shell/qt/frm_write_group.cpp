/*
 * Runs the group write window: the options are gathered into a FleetPlan and handed to a
 * FleetSession, which writes one radio after another while this window shows its state, one table
 * row per finished radio and a closing summary. The constructor builds a private chain on a link
 * scope whose voice is the UnattendedPrompter, so no transfer in the chain stops to ask the user
 * anything. A TransferEngine drives the progress bar, a WriteRun and the FleetSession sit on top
 * of it, and the session's hooks call back into showState, addRow and sessionEnded. Steps the
 * session defers are posted to the event loop, and the destructor takes the chain down from the
 * session to the engine.
 */
#include "shell/qt/frm_write_group.h"

#include "app/app_context.h"
#include "app/texts.h"
#include "link/fleet_log.h"
#include "link/fleet_words.h"
#include "link/qt/qt_reply_timer.h"
#include "link/write_run_texts.h"
#include "platform/local_time.h"
#include "platform/qt/table_text.h"
#include "platform/qt/text_box_filter.h"
#include "text/fill_in.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace orvik {

// The text is kept so that sessionEnded can show it after a port failure. The answer is the least
// committing button: Ok when it is the only choice, No for either yes/no set, and Cancel for any
// other set.
Answer UnattendedPrompter::message(const std::string& text, Icon, Buttons buttons,
                                   const std::string&) {
    last = text;
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoDefaultNo:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

namespace {

// Upper bound of the count spin box; "until stopped" does not use this range and reaches the plan
// as a count of 0 (see plan()).
constexpr int kMostRadios = 9999;

// The context's link slice, speaking through `services` instead of the program's dialogs.
LinkScope QuietScope(AppContext& ctx, Services& services) {
    // Slicing the context into a LinkScope supplies every field to copy; only the Voice is
    // rebuilt, keeping the same language but pairing it with `services`.
    const LinkScope base = ctx;
    return LinkScope{FileScope{Voice{base.lang, services}, base.doc, base.model, base.chan,
                               base.folder, base.versions, base.msg},
                     base.link, base.settings, base.writeRun, base.diff};
}

// The backups folder under the per-user application data location; it is the default for the
// backup folder box and the folder of the default log file.
std::filesystem::path DefaultBackupFolder() {
    return std::filesystem::path(
               QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()) /
           "backups";
}

} // namespace

// Members are initialised in declaration order, and that order is relied on: services_ is built
// from prompter_, scope_ from services_, and the body then builds the engine, run and session on
// scope_ and the timers. Every service except the prompter is taken from the context.
FrmWriteGroup::FrmWriteGroup(AppContext& ctx, SerialPort& port, QWidget* parent)
    : QDialog(parent), ctx_(ctx),
      services_(std::make_unique<Services>(
          Services{prompter_, ctx.services.launcher, ctx.services.listPorts, ctx.services.today,
                   ctx.services.shortDate, ctx.services.reportDate, ctx.services.readDate})),
      scope_(std::make_unique<LinkScope>(QuietScope(ctx, *services_))),
      replyTimer_(std::make_unique<QtReplyTimer>()),
      writeStartTimer_(std::make_unique<QtReplyTimer>()), pause_(std::make_unique<QtReplyTimer>()) {
    // The lambdas are stored and run later. hooks.finished reads session_ only when a transfer
    // ends, so it can be set up here before the session is made below.
    TransferHooks hooks;
    hooks.setProgress = [this](int percent) { ProgressBar1->setValue(percent); };
    hooks.closeProgress = [this] { ProgressBar1->setValue(0); };
    hooks.finished = [this](bool ok) { session_->transferFinished(ok); };
    engine_ = std::make_unique<TransferEngine>(*scope_, port, *replyTimer_, *writeStartTimer_,
                                               std::move(hooks));
    // The zero-delay single shot runs `step` on a later pass of the event loop. Because the timer
    // is tied to this window, a step still queued when the window is destroyed is never run.
    const auto later = [this](std::function<void()> step) { QTimer::singleShot(0, this, step); };
    run_ = std::make_unique<WriteRun>(*scope_, *engine_, later, LocalTimeNow);
    // Any state change refreshes the controls and status line, each finished radio adds a table
    // row, and the session's end shows the result and summary.
    session_ = std::make_unique<FleetSession>(
        *scope_, *engine_, *run_, *pause_, later, LocalTimeNow,
        FleetHooks{.changed = [this] { showState(); },
                   .recorded = [this](const FleetRecord& r) { addRow(r); },
                   .ended = [this] { sessionEnded(); }});
    // Widgets must exist before showState reads them; this first call gives the window its idle
    // look.
    buildWindow();
    showState();
}

FrmWriteGroup::~FrmWriteGroup() {
    // The engine gives the port back to the main window's engine as it goes.
    session_.reset();
    // The run is reset after the session that uses it, and the engine last, since both the run and
    // the session were built on it.
    run_.reset();
    engine_.reset();
}

void FrmWriteGroup::buildWindow() {
    const auto& t = ctx_.texts.writeRun.fleet;
    // Looks up a text table in the current language and converts it to a QString.
    const auto tr = [this](const TextTable& text) { return q(ctx_.tr(text)); };
    setObjectName(QStringLiteral("FrmWriteGroup"));
    setWindowTitle(tr(t.Title));

    CheckBackup = new QCheckBox(tr(t.BackupTo), this);
    CheckBackup->setChecked(true);
    TextBackup = new QLineEdit(QString::fromStdString(DefaultBackupFolder().string()), this);
    CommandBackup = new QPushButton(tr(t.Browse), this);
    CheckVerify = new QCheckBox(tr(t.VerifyEach), this);
    CheckVerify->setChecked(true);
    CheckSelfId = new QCheckBox(tr(t.SelfIdFrom), this);
    // Start value for self IDs; the box stays greyed until its checkbox is ticked, through the
    // toggled connection below and showState.
    TextSelfId = new QLineEdit(QStringLiteral("101"), this);
    TextSelfId->setMaxLength(10);
    TextSelfId->setEnabled(false);
    auto* countLabel = new QLabel(tr(t.HowMany), this);
    SpinCount = new QSpinBox(this);
    SpinCount->setRange(1, kMostRadios);
    SpinCount->setValue(10);
    countLabel->setBuddy(SpinCount);
    CheckUntilStopped = new QCheckBox(tr(t.UntilStopped), this);
    auto* logLabel = new QLabel(tr(t.LogFile), this);
    // The default log name is built once from the time the window opens; later sessions reuse it
    // unless it is edited.
    TextLog = new QLineEdit(
        QString::fromStdString((DefaultBackupFolder() / FleetLogFileName(LocalTimeNow())).string()),
        this);
    logLabel->setBuddy(TextLog);
    CommandLog = new QPushButton(tr(t.Browse), this);
    InstallTextBoxRules(TextSelfId);

    auto* options = new QGridLayout;
    options->addWidget(CheckBackup, 0, 0);
    options->addWidget(TextBackup, 0, 1);
    options->addWidget(CommandBackup, 0, 2);
    options->addWidget(CheckVerify, 1, 0, 1, 3);
    options->addWidget(CheckSelfId, 2, 0);
    options->addWidget(TextSelfId, 2, 1);
    options->addWidget(countLabel, 3, 0);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(SpinCount);
    countRow->addWidget(CheckUntilStopped);
    countRow->addStretch();
    options->addLayout(countRow, 3, 1);
    options->addWidget(logLabel, 4, 0);
    options->addWidget(TextLog, 4, 1);
    options->addWidget(CommandLog, 4, 2);
    options->setColumnStretch(1, 1);

    LabelStatus = new QLabel(this);
    LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
    QFont big = LabelStatus->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    LabelStatus->setFont(big);
    // Reserves two lines of the enlarged font, so a status text that wraps does not resize the
    // window.
    LabelStatus->setMinimumHeight(LabelStatus->fontMetrics().height() * 2);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);

    // In the log's order.
    const TextTable* columns[] = {&t.ColPosition, &t.ColTime,   &t.ColModel,  &t.ColBand,
                                  &t.ColVersion,  &t.ColSerial, &t.ColSelfId, &t.ColBackup,
                                  &t.ColResult,   &t.ColReason};
    // The column count follows the header array, so a column added there needs a matching cell
    // from FleetRecordFields.
    Grid1 = new QTableWidget(0, static_cast<int>(std::size(columns)), this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    QStringList headers;
    for (const auto* c : columns)
        headers << tr(*c);
    Grid1->setHorizontalHeaderLabels(headers);
    Grid1->verticalHeader()->hide();
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid1->horizontalHeader()->setStretchLastSection(true);
    LabelSummary = new QLabel(this);

    CommandStart = new QPushButton(tr(t.Start), this);
    CommandStop = new QPushButton(tr(t.Stop), this);
    CommandClose = new QPushButton(tr(t.Close), this);
    CommandStart->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (auto* b : {CommandStart, CommandStop, CommandClose})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addWidget(LabelStatus);
    layout->addWidget(ProgressBar1);
    layout->addWidget(Grid1, 1);
    layout->addWidget(LabelSummary);
    layout->addLayout(buttons);
    // Sized in characters and lines of the window's font: 120 average characters wide and 32 lines
    // tall.
    resize(fontMetrics().averageCharWidth() * 120, fontMetrics().height() * 32);

    // These toggles keep the dependent boxes in step with their checkboxes while idle; showState
    // redoes the same rules after it has disabled everything for a run.
    connect(CheckSelfId, &QCheckBox::toggled, TextSelfId, &QWidget::setEnabled);
    connect(CheckUntilStopped, &QCheckBox::toggled, SpinCount,
            [this](bool on) { SpinCount->setEnabled(!on); });
    connect(CheckBackup, &QCheckBox::toggled, TextBackup, &QWidget::setEnabled);
    connect(CommandBackup, &QPushButton::clicked, this, [this] {
        const auto dir =
            QFileDialog::getExistingDirectory(this, CheckBackup->text(), TextBackup->text());
        // An empty result means the chooser was cancelled, so the folder already in the box stays.
        if (!dir.isEmpty())
            TextBackup->setText(dir);
    });
    connect(CommandLog, &QPushButton::clicked, this, [this] {
        const auto file = QFileDialog::getSaveFileName(this, windowTitle(), TextLog->text(),
                                                       QStringLiteral("CSV (*.csv)"));
        if (!file.isEmpty())
            TextLog->setText(file);
    });
    connect(CommandStart, &QPushButton::clicked, this, [this] { startSession(); });
    connect(CommandStop, &QPushButton::clicked, this, [this] { session_->stop(); });
    // Close goes through the reject override, so during a session it stops the session instead of
    // closing.
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads the options as they stand. selfIdFrom is set, trimmed, only when its box is ticked, and is
// otherwise left at its default; the backup folder is passed even when backup is off. The count is
// 0 for "until stopped", otherwise the spin value, for example 10.
FleetPlan FrmWriteGroup::plan() const {
    FleetPlan p;
    p.backup = CheckBackup->isChecked();
    p.backupFolder = TextBackup->text().toStdString();
    p.verify = CheckVerify->isChecked();
    if (CheckSelfId->isChecked())
        p.selfIdFrom = TextSelfId->text().trimmed().toStdString();
    p.count = CheckUntilStopped->isChecked() ? 0 : SpinCount->value();
    p.logFile = TextLog->text().toStdString();
    return p;
}

// Clears the previous session's rows, its summary and the last swallowed prompt before starting. A
// refusal comes back as a text table shown in the status line, and the controls stay editable
// because showState is skipped.
void FrmWriteGroup::startSession() {
    Grid1->setRowCount(0);
    LabelSummary->clear();
    prompter_.last.clear();
    if (const auto refused = session_->start(plan())) {
        LabelStatus->setText(q(ctx_.tr(*refused)));
        return;
    }
    showState();
}

// While running, every option plus Start and Close is disabled. When idle, the blanket enable also
// turns on the three dependent boxes, so they are worked out again from their checkboxes. Stop is
// live only while running and not already stopping. The status line is written only while running,
// so a refusal or end text stays visible afterwards.
void FrmWriteGroup::showState() {
    const bool running = session_->running();
    for (QWidget* w : std::initializer_list<QWidget*>{
             CheckBackup, TextBackup, CommandBackup, CheckVerify, CheckSelfId, TextSelfId,
             SpinCount, CheckUntilStopped, TextLog, CommandLog, CommandStart, CommandClose})
        w->setEnabled(!running);
    if (!running) {
        TextBackup->setEnabled(CheckBackup->isChecked());
        TextSelfId->setEnabled(CheckSelfId->isChecked());
        SpinCount->setEnabled(!CheckUntilStopped->isChecked());
    }
    CommandStop->setEnabled(running && !session_->stopping());
    if (running)
        LabelStatus->setText(q(FleetStatusLine(*scope_, *session_)));
}

void FrmWriteGroup::addRow(const FleetRecord& r) {
    // Appends below the last row. The cells come in the headers' order, with the result and reason
    // in the current language.
    const int row = Grid1->rowCount();
    Grid1->insertRow(row);
    const auto cells = FleetRecordFields(r, FleetResultText(*scope_, r.result), ctx_.tr(r.reason));
    for (int c = 0; c < static_cast<int>(cells.size()); ++c)
        Grid1->setItem(row, c, new QTableWidgetItem(q(cells[c])));
    // Columns are resized to fit and the view scrolls so the latest radio stays in sight.
    Grid1->resizeColumnsToContents();
    Grid1->scrollToBottom();
}

void FrmWriteGroup::sessionEnded() {
    const auto& t = ctx_.texts.writeRun.fleet;
    // One status is shown. A log failure takes precedence, filled into its message; otherwise a
    // port failure shows the last text the prompter swallowed; otherwise the plain end-of-session
    // text is shown.
    std::string status = ctx_.tr(t.SessionOver);
    if (!session_->logFailure().empty())
        status = FillIn(ctx_.tr(t.LogFailed), {session_->logFailure()});
    else if (session_->portFailed())
        status = prompter_.last;
    LabelStatus->setText(q(status));
    // The summary is followed by the log path as the box shows it now.
    LabelSummary->setText(
        q(FleetSummaryLine(*scope_, session_->counts()) + "  " + TextLog->text().toStdString()));
    showState();
}

void FrmWriteGroup::reject() {
    // Escape and the close button stop the session after the radio in hand; only an idle
    // window closes.
    if (session_->running())
        return session_->stop();
    QDialog::reject();
}

} // namespace orvik
